/*
 * Works out the red dots by scanning what the other managers hold at the time of the call. Nothing
 * is cached between calls: the task, mail, friend and award checks overwrite their flags and
 * return whether one is set, while the equipment, skill and weapon checks only return an answer. A
 * flag is therefore as old as the last run of its check, which has to be repeated after the data
 * changes. The poll at the end only sends a request and sets no flag itself.
 */
#include "game/data/state/notice_manager.hpp"

#include <algorithm>

#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/mail_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "net/chat/chat_manager.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

namespace {

constexpr int kApplicationPending = 0;
constexpr int kAwardTaken = 2;
constexpr int kPollType = 1;

// Passes the record itself to the test, so the map must hold no empty entries. An empty map gives
// false.
template <class Key, class Value, class Test>
bool AnyValue(const OrderedMap<Key, Value>& map, Test test) {
    return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return test(*entry.second); });
}

bool HasFinishedTask(int type) {
    return AnyValue(TaskManager::Instance().playerTaskDic,
                    [&](const TaskVO& task) { return task.type == type && task.state == TaskState::TASK_FINISH; });
}

bool HasUntakenMail(int type) {
    return AnyValue(MailManager::Instance().mailList,
                    [&](const MailVO& mail) { return mail.type == type && mail.state != MailState::AWARD; });
}

int PlayerLevel() { return RoleManager::Instance().roleBaseInfo()->level; }

bool HasEmptyHole(const EquipVO& weapon) {
    // The clamp keeps the end of the scan inside the hole array. A count of 0 or less leaves
    // nothing to scan, and holes that are not open yet do not count as empty.
    const int open = std::clamp(weapon.hole_num, 0, EquipVO::kHoleCount);
    return std::any_of(weapon.holes.begin(), weapon.holes.begin() + open, [](const auto& part) { return !part; });
}

}  // namespace

bool NoticeManager::CheckTaskNotice() {
    // Each flag is set before they are combined. Calling the checks inside the || would stop at
    // the first true one and leave the later flags stale.
    TASK_NOTICE1 = HasFinishedTask(TaskType::DIALY);
    TASK_NOTICE2 = HasFinishedTask(TaskType::CHALLENGE);
    TASK_NOTICE3 = HasFinishedTask(TaskType::ACHIEVEMENT);
    return TASK_NOTICE1 || TASK_NOTICE2 || TASK_NOTICE3;
}

bool NoticeManager::CheckMailNotice() {
    MAIL_NOTICE1 = HasUntakenMail(MailType::FRIEND);
    MAIL_NOTICE2 = HasUntakenMail(MailType::SYSTEM);
    return MAIL_NOTICE1 || MAIL_NOTICE2;
}

bool NoticeManager::ChecFriendNotice() {
    FRIEND_NOTICE1 = AnyValue(FriendManager::Instance().applyList,
                              [](const FriendVO& applicant) { return applicant.state == kApplicationPending; });
    return FRIEND_NOTICE1;
}

bool NoticeManager::ChecFubenNotice(const CityVO& city) {
    FUBEN_AWARD_NOTICE1 = std::ranges::any_of(
        MapManager::Instance().GetFuBenAwardList(city.id),
        [&](const auto& award) { return award->status != kAwardTaken && award->star <= city.curStar; });
    return FUBEN_AWARD_NOTICE1;
}

bool NoticeManager::CheckEquipUpGrade(int id) const {
    return AnyValue(GoodsListManage::Instance().CurEquipGoodsList, [&](const GoodsInfo& item) {
        // An item never strengthened counts as level 1, so a player at level 1 gets no dot for it
        // and one at level 2 does.
        return (id == 0 || item.id == id) && (item.stren_num == 0 ? 1 : item.stren_num) < PlayerLevel();
    });
}

bool NoticeManager::CheckSkillUpGrade(int skillId) const {
    const auto& skills = SkillManager::Instance();
    const auto canRise = [&](int id) {
        // The looked-up skill is used unchecked, so both id lists may hold only skills the player
        // has; SkillManager fills them from its player list.
        return (skillId == 0 || id == skillId) && skills.GetPlayerSkillById(id)->level < PlayerLevel();
    };
    return std::ranges::any_of(skills.ZDSkillIds, canRise) || std::ranges::any_of(skills.BDSkillIds, canRise);
}

bool NoticeManager::CheckWeaponPart() const {
    return std::ranges::any_of(GoodsListManage::Instance().CurEquipGoodsList.Values(), [&](const auto& item) {
        const auto view = EquipManager::Instance().GetEquipByGoodsInfo(item);
        // CheckParts does not look for a free hole, so that is tested before it.
        return view->isWeapon() && HasEmptyHole(*view) && CheckParts(*view);
    });
}

bool NoticeManager::CheckParts(const EquipVO& weapon) const {
    const auto& inventory = GoodsListManage::Instance();
    const auto basic = inventory.getBasicGood(weapon.basicId);
    return basic && AnyValue(inventory.BackPackGoodsList, [&](const GoodsInfo& item) {
               // A fitted part blocks others of its subtype: with one of subtype 2 in a hole, a
               // backpack part of subtype 2 raises no dot even if another hole is empty.
               const auto takesItsSlot = [&](const auto& part) { return part && part->subtype == item.subtype; };
               // The weapon's template lists the parts it accepts by goods id.
               const auto namesIt = [&](const auto& part) { return part->goods_id == item.goods_id; };
               return item.type == GoodsType::TYPE_3 && std::ranges::none_of(weapon.holes, takesItsSlot) &&
                      std::ranges::any_of(basic->parts, namesIt);
           });
}

void NoticeManager::GetAllNotice() {
    // Sends the id of the last chat message held along with the poll.
    NetManager::Instance().SendPoll(NetWorkCMD::GET_NOTICE_MESSAGE,
                                    Make<CCMD15500>(kPollType, ChatManager::Instance().lastMessageId));
}

}  // namespace nightreap
