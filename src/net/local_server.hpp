#pragma once

#include "game/base/socket.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// What the command queue asks of the local game server: `Socket<LocalServer>::Get()`.
class LocalServer {
public:
    virtual ~LocalServer() = default;

    /// The reply as JSON text, or the empty text for no reply. `data` is empty for a command without a request.
    virtual std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) = 0;

    /// The player, the worn items and the bonus attributes as JSON texts, for the game server to know.
    virtual std::string GetPlayerInfo() = 0;
    virtual std::string GetPlayerEquipInfo() = 0;
    virtual std::string GetPlayerAtt() = 0;

    /// Keeps a mail from the game server in the local table, and writes its new local id into it.
    virtual void MakeLocalMail(MailVO& mailVo) = 0;
};

}  // namespace nightreap
