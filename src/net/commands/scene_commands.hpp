#pragma once

#include "game/base/records/drop_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// `ENTER_SCENE`. `model` is the difficulty, 1 to 3.
struct CCMD12005 final : BaseCommand {
    explicit CCMD12005(int cityId = 0, int mapId = 0, int model = 0, int friendId = 0)
        : cityId(cityId), mapId(mapId), model(model), friendId(friendId) {}
    FormFields paramData() const override;

    int cityId;
    int mapId;
    int model;
    int friendId;
};

/// What a fight will drop: goods ids, timed drops and the drops at its end.
struct SCMD30009 : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<int> dropList;
    std::vector<Shared<TDropVO>> tdropList;
    std::vector<Shared<TDropVO>> overDropList;
};

/// The scene entered, with its drops. `result` is 1 on success.
struct SCMD12005 final : SCMD30009 {
    void PaseData(const engine::Json& data) override;

    int result = 0;
    int sceneid = 0;
    int reviveCost = 0;
    Shared<PlayerBaseVo> userInfo = Make<PlayerBaseVo>();
};

/// A monster to spawn on a tile. No server sends it.
struct SCMD12007 final {
    uint16_t a_x = 0;
    uint16_t b_y = 0;
    int c_id = 0;
    int c_typeId = 0;
    int d_hp = 0;
    int e_mp = 0;
    int f_hp_lim = 0;
    int g_mp_lim = 0;
    uint16_t h_lev = 0;
    std::string i_name;
    int k_resId = 0;
    uint8_t l_bigType = 0;
    uint8_t m_range = 0;
};

/// A monster summoned by a skill. No server sends it.
struct SCMD20022 final {
    int a_id = 0;
    int a_x = 0;
    int a_y = 0;
    int level = 0;
};

/// The price of the next revival.
struct SCMD20004 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int reviveCost = 0;
};

/// `SUBMIT_FLIGTH_RESULT`.
struct CCMD15305 final : BaseCommand {
    FormFields paramData() const override;

    int cityId = 0;
    int mapId = 0;
    int areaId = 0;
    int gold = 0;
    int cash = 0;
    int score = 0;
    int star = 0;
    /// The difficulty.
    int level = 0;
    int monster_num = 0;
    /// The ids of the collected drops, joined with "|".
    std::string goods_str;
};

/// What a fight paid.
struct SCMD15305 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int gold = 0;
    int cash = 0;
    int exp = 0;
    int score = 0;
    int star = 0;
    int weapon_exp = 0;
    int old_level = 0;
    int new_level = 0;
    int old_energy = 0;
    int new_energy = 0;
    std::vector<int> goodsNumLst;
};

/// `SUBMIT_CHALLENGE_DROP`: the ids of the collected gold drops, joined with "|".
struct CCMD30010 final : BaseCommand {
    explicit CCMD30010(std::string goods_str = {}) : goods_str(std::move(goods_str)) {}
    FormFields paramData() const override { return Form({{"goods", goods_str}}); }

    std::string goods_str;
};

/// The gold that a challenge's drops paid.
struct SCMD30010 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int gold = 0;
};

}  // namespace nightreap
