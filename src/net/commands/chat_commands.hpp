#pragma once

#include "game/base/records/social_records.hpp"
#include "net/base_command.hpp"
#include "net/chat/chat_vo.hpp"

namespace nightreap {

/// `GET_NOTICE_MESSAGE`: polls for the messages after `id`.
struct CCMD15500 final : BaseCommand {
    explicit CCMD15500(int type = 0, int id = 0) : type(type), id(id) {}
    FormFields paramData() const override { return Form({{"type", type}, {"id", id}}); }

    int type;
    int id;
};

/// `CHAT_SEND_MESSAGE` and `NOTICE_BET_GOODS`: `type` is a `MessageType`.
struct CCMD15501 final : BaseCommand {
    explicit CCMD15501(int type = 0, std::string message = {}, std::string goodsInfo = {})
        : type(type), message(std::move(message)), goodsInfo(std::move(goodsInfo)) {}
    FormFields paramData() const override { return Form({{"type", type}, {"sgi", goodsInfo}, {"message", message}}); }

    int type;
    std::string message;
    std::string goodsInfo;
};

/// New chat messages, the newest first.
struct SCMD15500 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<Shared<ChatVo>> messageList;
    std::vector<Shared<NoticeVO>> noticeList;
};

}  // namespace nightreap
