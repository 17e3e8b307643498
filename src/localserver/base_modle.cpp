#include "localserver/base_modle.hpp"

#include "game/data/config/language_manager.hpp"
#include "net/commands/account_commands.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {

BaseModle::BaseModle() : PLAYER_INFO(M("player").record()) {
    // Ids are drawn after a price is paid. Were their table damaged, every purchase would cost and give nothing.
    M("autoId");
    if (PLAYER_INFO.IsEmpty()) return;
    if (!PLAYER_INFO.Has("vip")) PLAYER_INFO.Set("vip", 0);
    PLAYER_INFO.Set("arena_max_num", kArenaMaxNum);
}

std::string BaseModle::HandleCMD(int, const Shared<BaseCommand>&) { return {}; }

std::string BaseModle::ReplyText() {
    // Taken only now, so that the section holds whatever the command did after it was put in.
    if (RETURN_DATA.Has("playerinfo") && !PLAYER_INFO.IsEmpty()) {
        RestartAClockSetBack();
        Reply("playerinfo", PlayerSectionNow());
    }
    // A refusal changed nothing, and a command that answers nothing has no reply to tell it in.
    if (goodsAtStart_ && !RETURN_DATA.IsEmpty() && !RETURN_DATA.Has("error")) goodsAtStart_->Complete(RETURN_DATA);
    return HashtableToString(RETURN_DATA);
}

std::string BaseModle::L(std::string_view key) { return TextOf(std::string(key)); }

void BaseModle::SaveLog(std::string action, std::string param) {
    NetManager::Instance().SendData(NetWorkCMD::SEND_PLAYER_LOG, Make<CCMD30008>(std::move(action), std::move(param)));
}

}  // namespace nightreap::localserver
