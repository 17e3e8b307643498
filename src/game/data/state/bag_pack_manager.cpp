/*
 * Sends the bag's requests and, once the server has answered, moves items in GoodsListManage and
 * raises the events for listeners. Sending changes nothing in the inventory; putting on and taking
 * off share one command, and the reply's a_type tells which of them happened.
 */
#include "game/data/state/bag_pack_manager.hpp"

#include "game/base/kinds.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

namespace {

constexpr int kPutOn = 1;
constexpr int kTakeOff = 2;

}  // namespace

void BagPackManager::EquipGoods(int id) { SendDataToServer(NetWorkCMD::EQUITMENT_GOODS, Make<CCMD15030>(id, kPutOn)); }

void BagPackManager::UnEquipGoods(int id) {
    SendDataToServer(NetWorkCMD::EQUITMENT_GOODS, Make<CCMD15030>(id, kTakeOff));
}

// Goes to NetManager directly because the caller needs its answer on whether the command went out.
bool BagPackManager::UpdateGoodsNum(int id, int count) {
    return NetManager::Instance().SendData(NetWorkCMD::USE_DAOJU, Make<CCMD15030>(id, count));
}

void BagPackManager::GetBackPackGoods() {
    SendDataToServer(NetWorkCMD::GET_GOODS_LIST, Make<CCMD15010>(BagType::BackPack));
}

void BagPackManager::UpdateGoodsInfo(const std::vector<Shared<GoodsInfo>>& list) {
    GoodsListManage::Instance().UpdateGoodsInfo(list);
    OnRefreshGoodsList();
}

void BagPackManager::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::EQUITMENT_GOODS) EquipGoodsCallBack(*data.As<SCMD15030>());
    if (cmd == NetWorkCMD::GET_GOODS_LIST) OnRefreshGoodsList();
}

void BagPackManager::EquipGoodsCallBack(const SCMD15030& reply) {
    auto& inventory = GoodsListManage::Instance();
    const bool putOn = reply.a_type == kPutOn;
    if (putOn) {
        inventory.OnEquipment(reply.b_id, reply.c_oldId);
        const auto item = inventory.getGoodsInfo(reply.b_id);
        // For a gun the player's record must follow too. It takes the goods id, which names the
        // kind of gun, not the instance id b_id.
        if (item && item->type == GoodsType::TYPE_1) {
            RoleManager::Instance().ChangePlayer(
                [gun = item->goods_id](PlayerBaseVo& player) { player.gunBodyId = gun; });
        }
    } else {
        inventory.OnUnEquipment(reply.b_id);
    }
    // Raised after the inventory was changed, so that listeners already read the new lists.
    OnEquipGoodsCallBack(reply.b_id, putOn);
    OnRefreshGoodsList();
}

}  // namespace nightreap
