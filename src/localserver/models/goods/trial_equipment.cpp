/*
 * Lends the player a gun to try out and takes it back afterwards. Handing out creates real rows
 * for the gun, its parts and their skills, notes them in "temp_object", fits the parts and puts
 * the gun in the player's hands; taking back equips another gun and deletes the trial gun with the
 * parts in its holes. MakeTryWeapon only proposes a combination of parts and skills.
 */
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/rules/draws.hpp"

namespace nightreap::localserver {
namespace {

// The values are written into "temp_object" as numbers, so changing their order would change what
// stored rows mean.
enum TrialKind { kTrialGun, kTrialPart, kTrialSkill };
/// The draw whose prizes say which skills a part can carry.
constexpr int kSkillSourceDraw = 1;

void RecordTrial(int id, TrialKind kind, int previousId = 0) {
    M("temp_object").AddData({{"id", id}, {"type", kind}, {"prev_id", previousId}}, true);
}

/// One of the part's skills that is not taken yet, or nothing.
std::optional<int> DrawSkill(const BetGoodsVo& part, const std::vector<int>& taken) {
    const Pieces skills(part.skill, ',');
    std::vector<std::string> weights = Pieces(part.skillpro, ',').All();
    weights.resize(skills.Count());
    for (int index = 0; index < skills.Count(); ++index) {
        // Emptying the weight instead of erasing it keeps weights and skills aligned: with skills
        // 11, 12 and 13 and 12 taken, the weights 50, 30, 20 become 50, nothing, 20.
        if (std::ranges::count(taken, skills.Int(index)) > 0) weights[index].clear();
    }
    const int drawn = get_rand(weights);
    return drawn < 0 ? std::nullopt : std::optional(skills.Int(drawn));
}

}  // namespace

void GoodsModel::OnEquipTempEquipent(const CCMD30011& request) {
    // Read before the swap, because afterwards the trial gun is the one being worn.
    const auto wielded = WornGoods().where({{"type", GoodsType::TYPE_1}}).find();
    const Row gun = GiveGoods(request.goods_id, request.star, 1).Last();
    RecordTrial(gun.Int("id"), kTrialGun, wielded ? wielded->Int("id") : 0);

    MData parts;
    const bool isGun = gun.Int("type") == GoodsType::TYPE_1;
    // Skills and parts pair up by position until the shorter list ends; an item that is not a gun
    // gets neither.
    for (size_t index = 0; isGun && index < std::min(request.skillIdList.size(), request.partList.size()); ++index) {
        const int skillId = request.skillIdList[index];
        addPlayerSkill(PLAYER_ID, skillId, 1, 0);
        parts.Note(GiveGoods(request.partList[index], request.star, 1, IN_BACKPACK, skillId));
        RecordTrial(skillId, kTrialSkill);
        RecordTrial(parts.Last().Int("id"), kTrialPart);
    }
    // The parts go in before the gun is equipped, so that the recalculation in EquipGoods finds
    // them in their holes.
    MountParts(gun, parts);
    EquipGoods(gun.Int("id"));
    MData handedOut = MData::Of({gun});
    handedOut.Note(parts);
    Reply("goods", handedOut);
}

void GoodsModel::OnUnEquipTempEquipent(const CCMD30012& request) {
    // Equipping comes first, so that the trial gun is swapped out while its row still exists.
    EquipGoods(request.gid);
    const auto gun = getPlayerGoodsInfo(request.ugid);
    // The holes must be read before the gun is deleted, as they are what leads to its parts.
    std::vector<int> ids = gun ? Pieces(gun->Text("holes")).Ids() : std::vector<int>();
    ids.push_back(request.ugid);
    const MData takenBack = getPlayerGoodsList(ids);
    for (const Row& row : takenBack) {
        delete_goods(row.Int("id"));
        M("goods").Remove(row);
    }
    M("goods").Save();
    Reply("goods", takenBack);
}

Shared<SCMD30012> GoodsModel::MakeTryWeapon(int goods_id) {
    const auto trial = Make<SCMD30012>();
    trial->goods_id = goods_id;
    const auto draw = BetGoodsConfig::Instance().GetBetGoodsConfig(kSkillSourceDraw);
    std::set<int> freeSlots = {GoodsType::SUB_TYPE_0, GoodsType::SUB_TYPE_1, GoodsType::SUB_TYPE_3};
    for (const auto& part : GoodsTemplate(goods_id)->parts) {
        const auto basic = GoodsTemplate(part->goods_id);
        const auto prize = draw->goodsList.Get(part->goods_id);
        if (!basic || !prize || !freeSlots.contains(basic->subtype)) continue;
        const auto skillId = DrawSkill(*prize, trial->skillIdList);
        if (!skillId) continue;
        // The slot is used up only once a skill has been drawn, so a part with no skill left
        // leaves it to a later one.
        freeSlots.erase(basic->subtype);
        // Both lists grow together, so that a skill and its part share an index.
        trial->skillIdList.push_back(*skillId);
        trial->partList.push_back(part->goods_id);
    }
    return trial;
}

}  // namespace nightreap::localserver
