/*
 * Turns items into other things: taking them apart for materials, selling them for gold, and
 * composing materials into goods. HandleCMD in this class passes the request on; a handler looks
 * up the rows, takes from the stacks, hands out the yield and puts the touched rows into the
 * reply. The two that work from recipes reset the recipe table before they look anything up in it.
 */
#include "engine/core/random.hpp"
#include "game/base/records/material_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/rules/draws.hpp"

namespace nightreap::localserver {

void GoodsModel::OnDecomGoods(const CCMD15306& request) {
    EquipManager::Instance().ResetDeComposeEquipConfig();
    MData goods;
    MData materials;
    bool lacksRecipe = false;
    for (const int gid : request.goodsIdList) {
        const auto item = getPlayerGoodsInfo(gid);
        // A listing takes one piece, so an id listed twice uses up two, and a stack that has run
        // out is passed over.
        if (!item || item->Real("num") <= 0) continue;
        const auto recipe = EquipManager::Instance().GetDeComposeEquipVO(
            TableKey(item->Int("type"), item->Int("subtype"), item->Int("star")));
        if (!recipe) {
            lacksRecipe = true;
            continue;
        }
        // The drawn entry holds an id and a number: "500|3", doubled, gives 6 of item 500.
        const Pieces output(DrawEntry(recipe->goods_id, recipe->pro));
        const bool isDoubled = engine::Random::Range(0, PERCENT_BASE) <= intval(recipe->duoble_pro);
        const int num = output.Int(1) * (isDoubled ? 2 : 1);
        goods.Note(*item);
        goods.Note(GiveGoods(output.Int(0), 1, num));
        materials.AddData({{"id", output.Int(0)}, {"num", num}});
        // The reply still lists a row that is used up, so that the client drops it.
        item->Subtract("num", 1);
        if (item->Real("num") == 0) M("goods").Remove(*item);
    }
    if (goods.IsNull()) {
        // Nothing was taken apart, so nothing counts; and the client drops a refusal's sections, which would take the
        // day's renewal of the tasks with them.
        if (lacksRecipe) Refuse("DECOMP_MATERIAL_ERROR0");
        return;
    }
    // Items without a recipe do not stop the others, so the error text can come together with
    // materials.
    Inform(lacksRecipe ? "DECOMP_MATERIAL_ERROR0" : "DECOM_GOODS_SUCCESS");
    Reply("material", materials);
    Reply("goods", goods);
    ReportTasks({"goods", "zhuangbeifenjie"});
}

void GoodsModel::OnSaleGoods(const CCMD15306& request) {
    MData sold;
    // Ids and numbers pair up by position, and a surplus in the longer list is ignored.
    for (size_t index = 0; index < std::min(request.goodsIdList.size(), request.goodsNumList.size()); ++index) {
        const auto item = getPlayerGoodsInfo(request.goodsIdList[index]);
        if (!item) continue;
        // Asking for 10 of a stack of 4 sells 4, and a negative number sells none.
        const int num = std::max(std::min(request.goodsNumList[index], item->Real("num")), 0);
        item->Subtract("num", num);
        // Widened before multiplying: 50000 pieces at 50000 gold come to 2500000000, more than a
        // 32-bit int holds.
        Gain("gold", int64_t{item->Int("sell_price")} * num);
        sold.Note(*item);
    }
    M("goods").Save();
    Inform("SALE_GOODS_SUCCESS");
    Reply("goods", sold);
    SendPlayerInfo();
}

void GoodsModel::OnComposeGoods(const CCMD15307& request) {
    const auto material = getPlayerGoodsInfo(request.id);
    if (!material || request.num < 0) return;
    EquipManager::Instance().ResetMaterialComposeConfig();
    const auto recipe = EquipManager::Instance().GetMaterialComposeVO(material->Int("goods_id"));
    if (!recipe) return;
    const int64_t times = request.num;
    if (material->Real("num") < times * recipe->num) return Refuse("MATERIAL_NOT_ENOUGH");
    if (!Pay("gold", times * recipe->gold)) return;

    // The check above keeps this product within the stack, so plain int is enough here.
    material->Subtract("num", request.num * recipe->num);
    MData goods = MData::Of({*material});
    goods.Note(GiveGoods(recipe->compose_goods, 1, request.num));
    // Reported first, so that the daily tasks that a new day renews reach the reply.
    ReportTasks({"hecheng"});
    CheckTask({"goods"});
    Inform("COMPOSE_GOODS_SUCCESS");
    Reply("goods", goods);
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
