#pragma once

#include "game/base/records/goods_info.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// `GET_GOODS_LIST`: the items of one location.
struct CCMD15010 final : BaseCommand {
    explicit CCMD15010(uint16_t a_bagId = 0) : a_bagId(a_bagId) {}
    FormFields paramData() const override { return Form({{"location", a_bagId}}); }

    uint16_t a_bagId;
};

/// The reply of most item and skill commands, whose results come in the shared sections.
struct SCMD15010 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int type = 0;
};

/// `UP_EQUIP_STAR`.
struct CCMD15020 final : BaseCommand {
    explicit CCMD15020(int gid = 0) : gid(gid) {}
    FormFields paramData() const override { return Form({{"gid", gid}}); }

    int gid;
};

/// Names one item.
struct CCMD15029 final : BaseCommand {
    explicit CCMD15029(int gid = 0) : gid(gid) {}
    FormFields paramData() const override { return Form({{"gid", gid}}); }

    int gid;
};

/// `EQUITMENT_GOODS`: `equip` is 1 to put on, 2 to take off. `USE_DAOJU`: it is the number to use.
struct CCMD15030 final : BaseCommand {
    explicit CCMD15030(int gid = 0, int equip = 0) : gid(gid), equip(equip) {}
    FormFields paramData() const override { return Form({{"gid", gid}, {"type", equip}}); }

    int gid;
    int equip;
};

/// An item was put on (`a_type` 1) in the place of `c_oldId`, or taken off.
struct SCMD15030 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int a_type = 0;
    int b_id = 0;
    int c_oldId = 0;
    int d_oldType = 0;
};

/// `GOODS_STREN`: `type` tells which of the two buttons was pressed.
struct CCMD15062 final : BaseCommand {
    explicit CCMD15062(int gid = 0, int type = 0) : gid(gid), type(type) {}
    FormFields paramData() const override { return Form({{"gid", gid}, {"type", type}}); }

    int gid;
    int type;
};

/// How strengthening went.
struct SCMD15062 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int result = 0;
};

/// `EQULIP_TRAIN`.
struct CCMD15069 final : BaseCommand {
    explicit CCMD15069(int gid = 0, int hour = 0, int type = 0) : gid(gid), hour(hour), type(type) {}
    FormFields paramData() const override { return Form({{"gid", gid}, {"type", type}, {"hour", hour}}); }

    int gid;
    int hour;
    int type;
};

/// What training an item brought.
struct SCMD15069 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int state = 0;
    int exp = 0;
    int oldlevel = 0;
    int newlevel = 0;
};

/// `GOODS_WASH`: `type` is 1 to polish with material, 2 with cash, 3 to keep the new roll.
struct CCMD15130 final : BaseCommand {
    explicit CCMD15130(int gid = 0, int type = 0) : gid(gid), type(type) {}
    FormFields paramData() const override { return Form({{"gid", gid}, {"type", type}}); }

    int gid;
    int type;
};

/// `WEAPON_PARTS`: `type` is 1 to fit part `pid` into that hole of weapon `gid`, 2 to take it out.
struct CCMD15301 final : BaseCommand {
    explicit CCMD15301(int gid = 0, int pid = 0, int hole_num = 0, int type = 0)
        : gid(gid), pid(pid), hole_num(hole_num), type(type) {}
    FormFields paramData() const override {
        return Form({{"gid", gid}, {"pid", pid}, {"hn", hole_num}, {"type", type}});
    }

    int gid;
    int pid;
    int hole_num;
    int type;
};

/// `SALE_DECOM_GOODS`: `type` is 1 to sell, 2 to decompose.
struct CCMD15306 final : BaseCommand {
    explicit CCMD15306(int type = 0, std::vector<int> goodsIdList = {}, std::vector<int> goodsNumList = {})
        : type(type), goodsIdList(std::move(goodsIdList)), goodsNumList(std::move(goodsNumList)) {}
    FormFields paramData() const override {
        return Form({{"type", type}, {"goods", goodsIdList}, {"num", goodsNumList}});
    }

    int type;
    std::vector<int> goodsIdList;
    std::vector<int> goodsNumList;
};

/// The materials that decomposing gave, by goods id.
struct SCMD15307 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    OrderedMap<int, Shared<MaterialDeComposeVO>> materialDic;
};

/// `COMPOSE_GOODS`.
struct CCMD15307 final : BaseCommand {
    explicit CCMD15307(int id = 0, int num = 0) : id(id), num(num) {}
    FormFields paramData() const override { return Form({{"gid", id}, {"num", num}}); }

    int id;
    int num;
};

/// `VIEW_GOODS_INFO`: an item shown in chat.
struct CCMD30002 final : BaseCommand {
    explicit CCMD30002(int gid = 0) : gid(gid) {}
    FormFields paramData() const override { return Form({{"gid", gid}}); }

    int gid;
};

/// Another player's item; empty when the server no longer knows it.
struct SCMD30002 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    Shared<GoodsInfo> goodsInfo;
};

/// `EQUIP_TEMP_EQUIPMENT`: a trial weapon. It has no form fields; the local server reads the object.
struct CCMD30011 final : BaseCommand {
    explicit CCMD30011(int goods_id = 0, int star = 0, std::vector<int> skillIdList = {},
                       std::vector<int> partList = {})
        : goods_id(goods_id), star(star), skillIdList(std::move(skillIdList)), partList(std::move(partList)) {}

    int goods_id;
    int star;
    std::vector<int> skillIdList;
    std::vector<int> partList;
    int id = 0;
    /// The weapon as the offer window shows it.
    Ref<Node> weaponModel;
    Shared<EquipVO> equipVO;
};

/// The trial weapon and the one it replaced.
struct SCMD30011 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int newWeaponId = 0;
    int oldWeaponId = 0;
};

/// `UNEQUIP_TEMP_EQUIPMENT`. It has no form fields; the local server reads the object.
struct CCMD30012 final : BaseCommand {
    explicit CCMD30012(int ugid = 0, int gid = 0) : ugid(ugid), gid(gid) {}

    int ugid;
    int gid;
};

/// A trial weapon with its skills and parts.
struct SCMD30012 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int goods_id = 0;
    std::vector<int> skillIdList;
    std::vector<int> partList;
};

}  // namespace nightreap
