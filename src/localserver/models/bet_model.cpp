/*
 * Runs the prize draws: it checks the bag, takes the payment, draws the goods and reports them to
 * the reply, the tasks and the chat. BetGoods leads through these steps, and one goods list
 * collects both what the payment changed and what was won. The bag check and the payment come
 * before the first draw, so a refusal gives out nothing.
 */
#include "localserver/models/bet_model.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "localserver/rules/draws.hpp"
#include "net/chat/chat_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

// A request's type is compared with these values, 0, 1 and 2, so their order must stay.
enum DrawKind { kForGold, kForCash, kForFriendship };
constexpr int kManyDraws = 10;

// The weights are in the same order as the prizes, so the index that get_rand picks from one is
// valid in the other.
int DrawGoodsId(const BetGoodsConfigVo& config) {
    const auto prizes = config.goodsList.Values();
    std::vector<std::string> weights;
    for (const auto& prize : prizes) weights.push_back(prize->probability);
    return prizes.at(get_rand(weights))->goods_id;
}

}  // namespace

std::string BetModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::BET_GOODS) BetGoods(As<CCMD15300>(data));
    return ReplyText();
}

void BetModel::BetGoods(const CCMD15300& request) {
    const auto config = BetGoodsConfig::Instance().GetBetGoodsConfig(request.type);
    if (!config) return;
    // Any number other than 1 counts as the large draw: a request for 3 gives ten draws at cost2.
    const bool single = request.num == 1;
    const int draws = single ? 1 : kManyDraws;
    if (!CheckPlayerBackPack(draws)) return Refuse("BACKPACK_IS_FULL");
    MData goods;
    if (!PayForDraw(request, single ? config->cost1 : config->cost2, goods)) return;

    for (int draw = 0; draw < draws; ++draw) {
        const int goodsId = DrawGoodsId(*config);
        // The star is drawn anew for each prize, separately from the goods id.
        goods.Note(GiveGoods(goodsId, intval(DrawEntry(config->star, config->starpro)), 1));
    }
    Reply("goods", goods);
    for (const Row& item : goods) {
        // With NOTICE_MIN_STAR at 4, an item is announced from 5 stars up.
        if (item.Int("star") > NOTICE_MIN_STAR) Announce(item);
    }
    std::vector<std::string> ops = {"goods"};
    if (!single) ops.emplace_back("shilianchou");
    ops.push_back(fmt::format("chouka|{}", draws));
    ReportTasks(ops);
    SendPlayerInfo();
}

// On false the refusal has to be in the reply already, as BetGoods returns without adding one. A
// nonzero costtype takes a material instead of currency: 10007 for a cash draw, 10006 for the
// other two kinds.
bool BetModel::PayForDraw(const CCMD15300& request, int price, MData& goods) {
    if (request.type < kForGold || request.type > kForFriendship) return true;
    if (request.costtype != 0) {
        const int ticket = request.type == kForCash ? BET_MATERIAL2 : BET_MATERIAL1;
        return PayMaterial(ticket, 1, "MATERAIL_NOT_ENOUGH", goods);
    }
    if (request.type != kForFriendship) return Pay(request.type == kForGold ? "gold" : "cash", price);
    if (!CheckPlayerLove(price)) {
        Refuse("LOVE_NOT_ENOUGH");
        return false;
    }
    CostPlayerLove(price);
    return true;
}

void BetModel::Announce(const Row& item) const {
    // The name goes in last, as a player may have put "#2" in it.
    std::string message = engine::Replace(L("NOTICE_BET_GOODS"), "#2", item.Text("star"));
    message = engine::Replace(message, "#3", item.Text("goods_name"));
    message = engine::Replace(message, "#1", PLAYER_INFO.Text("nickname"));
    ChatManager::Instance().SendBetNotice(message, item.ToJson());
}

}  // namespace nightreap::localserver
