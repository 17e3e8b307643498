#pragma once

#include "game/base/records/social_records.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// The task list, which comes in the shared section.
struct SCMD15607 final : BaseCommand {};

/// `GET_TASK_AWARD`.
struct CCMD15608 final : BaseCommand {
    explicit CCMD15608(int task_id = 0) : task_id(task_id) {}
    FormFields paramData() const override { return Form({{"tid", task_id}}); }

    int task_id;
};

/// `GET_TASK_READ`: the tasks now seen.
struct CCMD15609 final : BaseCommand {
    explicit CCMD15609(std::vector<int> task_ids = {}) : task_ids(std::move(task_ids)) {}
    FormFields paramData() const override { return Form({{"tid", task_ids}}); }

    std::vector<int> task_ids;
};

/// `GET_FUBEN_AWARD`: a city's award for that many stars.
struct CCMD30003 final : BaseCommand {
    explicit CCMD30003(int cityId = 0, int star = 0) : cityId(cityId), star(star) {}
    FormFields paramData() const override { return Form({{"cityid", cityId}, {"star", star}}); }

    int cityId;
    int star;
};

/// `GET_TUJIAN_AWARD`: the award for a collected gun.
struct CCMD30004 final : BaseCommand {
    explicit CCMD30004(int goods_id = 0) : goods_id(goods_id) {}
    FormFields paramData() const override { return Form({{"goodsid", goods_id}}); }

    int goods_id;
};

/// `GET_BOX_AWARD`: claims a pending drop by its code.
struct CCMD30005 final : BaseCommand {
    explicit CCMD30005(std::string code = {}, std::string price = "0")
        : code(std::move(code)), price(std::move(price)) {}
    FormFields paramData() const override { return Form({{"code", code}, {"price", price}}); }

    std::string code;
    std::string price;
    /// For a won weapon. These are not sent; the local server reads the object.
    std::vector<int> skillIdList;
    std::vector<int> partList;
    bool isEquip = false;
};

/// `GET_LIBAO`: a gift pack.
struct CCMD30007 final : BaseCommand {
    explicit CCMD30007(int id = 0) : id(id) {}
    FormFields paramData() const override { return Form({{"id", id}}); }

    int id;
};

/// `DIALY_CHECK_IN`: `isDouble` is "1" or "0".
struct CCMD61000 final : BaseCommand {
    explicit CCMD61000(std::string id = {}, std::string isDouble = {})
        : id(std::move(id)), isDouble(std::move(isDouble)) {}
    FormFields paramData() const override { return Form({{"id", id}, {"isDouble", isDouble}}); }

    std::string id;
    std::string isDouble;
};

/// `MAIL_GET_GOODS`: one mail's award, or all of them for -1.
struct CCMD61001 final : BaseCommand {
    explicit CCMD61001(int id = 0) : id(id) {}
    FormFields paramData() const override { return Form({{"id", id}}); }

    int id;
};

/// The mails of a reply.
struct SCMD59002 final : BaseCommand {
    /// Reads the member "mail". The game server's mails are copied to the local server when that one pays them.
    void NPaseData(const engine::Json& data, bool isLocal);

    std::vector<Shared<MailVO>> mailList;
};

}  // namespace nightreap
