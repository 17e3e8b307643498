/*
 * Answers the gift pack command by walking the pack's goods text part by part. Experience and
 * currencies go straight to the player, while other goods go to the backpack or the mail. The
 * items given are gathered in one list and replied once after the loop, and the player is saved
 * before the info is sent. An id without a pack ends early with nothing paid out.
 */
#include "localserver/models/pay_ment_model.hpp"

#include "game/base/records/shop_records.hpp"
#include "game/data/state/shop_manager.hpp"
#include "net/commands/award_commands.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kNewcomerPack = 1;

}  // namespace

std::string PayMentModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::GET_LIBAO) BuyLiBao(As<CCMD30007>(data).id);
    return ReplyText();
}

void PayMentModel::BuyLiBao(int id) {
    ShopManager::Instance().ResetLiBao();
    const auto pack = ShopManager::Instance().GetLiBaoVO(id);
    if (!pack) return;
    MData given;
    for (const Pieces& part : Entries(pack->goods)) {
        const int kind = part.Int(0);
        const int num = part.Int(1);
        if (kind == GOODS_EXP) {
            GainExperience(num);
            continue;
        }
        // Only a part of exactly three fields names its star; a part of kind and count alone gives
        // star 1.
        const int star = part.Count() == 3 ? part.Int(2) : 1;
        if (IsCurrency(kind)) {
            GainCurrency(kind, num);
        } else if (HasRoomFor(kind, num)) {
            given.Note(GiveGoods(kind, star, num));
        } else {
            SendByMail(kind, star, num);
        }
        ListGain(part[0], part[1]);
    }
    Reply("goods", given);
    if (id == kNewcomerPack) PLAYER_INFO.Set("xslb", 1);
    CheckOpenVip(pack->price);
    SavePlayer();
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
