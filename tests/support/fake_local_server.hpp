#pragma once

#include <map>
#include <set>

#include "engine/core/error.hpp"
#include "game/base/records/social_records.hpp"
#include "net/local_server.hpp"
#include "net/reply/reply_object.hpp"

namespace support {

/// A local server that notes its commands and answers with the texts that a test gives it.
class FakeLocalServer : public nightreap::LocalServer {
public:
    struct Command {
        int cmd;
        engine::Shared<nightreap::BaseCommand> data;
    };

    static constexpr int kFirstMailId = 500;

    std::string HandleCMD(int cmd, const engine::Shared<nightreap::BaseCommand>& data) override {
        commands.push_back({cmd, data});
        if (damaged.contains(cmd)) throw engine::DamagedFile("DB/player.db", "damaged");
        if (unreadable.contains(cmd)) {
            throw nightreap::UnreadableReply("accid", fmt::format("The reply to command {} cannot be read", cmd));
        }
        if (failing.contains(cmd)) throw engine::Error("the command broke");
        return replies[cmd];
    }

    std::string GetPlayerInfo() override { return playerInfo; }
    std::string GetPlayerEquipInfo() override { return equipInfo; }
    std::string GetPlayerAtt() override { return playerAtt; }

    void MakeLocalMail(nightreap::MailVO& mailVo) override {
        mailVo.id = kFirstMailId + static_cast<int>(mails.size());
        mails.push_back(mailVo);
    }

    /// The reply text by command number; a command that has none gets no reply.
    std::map<int, std::string> replies;
    /// The commands whose run meets a damaged table.
    std::set<int> damaged;
    /// The commands whose reply the server's own check of it could not read.
    std::set<int> unreadable;
    /// The commands whose run fails for another cause.
    std::set<int> failing;
    std::string playerInfo;
    std::string equipInfo;
    std::string playerAtt;

    std::vector<Command> commands;
    std::vector<nightreap::MailVO> mails;
};

}  // namespace support
