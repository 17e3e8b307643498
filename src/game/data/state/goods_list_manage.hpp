#pragma once

#include <set>

#include "engine/core/single.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// Where an owned item lies.
struct GoodsLocation {
    static constexpr int BackPack = 4;
    static constexpr int Equiping = 1;
    /// Fitted into a weapon.
    static constexpr int Parting = 0;
    /// The item no longer exists.
    static constexpr int Gone = -1;
};

/// How far a gun's entry in the collection has come.
struct TUJIAN_STATUS {
    static constexpr int CLOSE = 0;
    static constexpr int OPEN = 1;
    static constexpr int AWARD = 2;
};

struct BagType {
    static constexpr uint16_t CurrEquipList = 1;
    static constexpr uint16_t BackPack = 4;
    static constexpr uint16_t WareHouse = 5;
};

/// The bag's tabs: all, equipment, usable items, quest items, the rest.
struct BackPackType {
    static constexpr int All = 0;
    static constexpr int ZhuangBei = 1;
    static constexpr int DaoJu = 2;
    static constexpr int RenWu = 3;
    static constexpr int QiTa = 4;
};

/// Owned items by instance id, in display order.
using GoodsView = OrderedMap<int, Shared<GoodsInfo>>;

/// The inventory: every item the player owns, in views that share their records, and the item tables. Lookups give an
/// empty result for what is not there.
class GoodsListManage : public engine::Single<GoodsListManage> {
public:
    void InitData();

    /// Merges a reply's items. Merging the same list again changes nothing. An item whose template the game no longer
    /// has is left out, and the player is told of it once a run.
    void UpdateGoodsInfo(const std::vector<Shared<GoodsInfo>>& list);
    /// Item `id` is now worn, and `oldId` (0 for none) went back to the bag.
    void OnEquipment(int id, int oldId);
    void OnUnEquipment(int id);
    void updateTrainGoods(std::vector<Shared<TrainGoodsVO>> list) { TrainGoods = std::move(list); }

    Shared<GoodsInfo> getGoodsInfo(int id) const { return GoodsList.Get(id); }
    Shared<GoodsBasic> getBasicGood(int goodsId) const { return goodsBasic.Get(goodsId); }
    Shared<EquipPropertyVo> getEquipProperty(const std::string& key) const { return equipPropertyList.Get(key); }
    Shared<GoodsInfo> getWareHouse(int key) const { return wareHouseList.Get(key); }
    const GoodsView& wareHouseListArr() const { return wareHouseList; }
    std::vector<Shared<GoodsInfo>> getWeaponGoodsArr() const { return {}; }

    /// The first item of that template in the backpack.
    Shared<GoodsInfo> getOneTypeGoods(int goodsId) const;
    int GoodsNumByGoodsId(int goodsId) const;
    /// The count of a backpack item; 20 for one that is not there.
    int GetGoodsCount(int id) const;
    /// Worn items and then the backpack's, of that type and subtype; -1 stands for any.
    std::vector<Shared<GoodsInfo>> GetGoodsIds(int type, int subtype) const;
    Shared<GoodsInfo> GetMainWeapon() const;
    /// A record with a template's base values, for showing an item that is not owned.
    Shared<GoodsInfo> MakeGoodsInfoByTypeId(int goodsId) const;
    /// Gives an item the type, subtype and name of its template; false when it has none.
    bool FillFromTemplate(GoodsInfo& item) const;

    /// Opens the item's entry in the collection.
    void CheckTuJian(const GoodsInfo& item);
    void UpdateTuJian(const std::vector<Shared<TuJianVO>>& list);
    /// The key is the goods id and the star, joined by "_".
    Shared<TuJianVO> GetTuJianVO(const std::string& key) const { return TuJianVODic.Get(key); }

    /// Negative when `a` is shown first.
    static int SortCompare(const GoodsInfo& a, const GoodsInfo& b);
    static void ReSetGoodsOrder(GoodsView& view);
    static std::vector<Shared<GoodsInfo>> Ordergoods(std::vector<Shared<GoodsInfo>> list);

    GoodsView GoodsList;
    GoodsView CurEquipGoodsList;
    GoodsView BackPackGoodsList;
    GoodsView wareHouseList;
    std::vector<Shared<TrainGoodsVO>> TrainGoods;

    TableById<GoodsBasic> goodsBasic;
    TableByKey<EquipPropertyVo> equipPropertyList;
    TableByKey<TuJianVO> TuJianVODic;

private:
    void Merge(const Shared<GoodsInfo>& item);
    void TellOfTakenOut(const std::vector<Shared<GoodsInfo>>& unknown);
    /// Moves the item, if it is held, and re-sorts all but the equipped view.
    void ReturnToBackPack(int id);

    /// The instance ids of the items without a template that the player was told of.
    std::set<int> toldTakenOut_;
};

}  // namespace nightreap
