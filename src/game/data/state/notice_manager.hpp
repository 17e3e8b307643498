#pragma once

#include "game/base/base_manager.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// Answers whether a button or tab should wear a red dot. Each check looks afresh and sets its own flags.
class NoticeManager : public BaseManager, public engine::Single<NoticeManager> {
public:
    bool CheckTaskNotice();
    bool CheckMailNotice();
    bool ChecFriendNotice();
    bool ChecFubenNotice(const CityVO& city);

    /// Whether that worn item or equipped skill, or for 0 any, is below the player's level.
    bool CheckEquipUpGrade(int id = 0) const;
    bool CheckSkillUpGrade(int skillId = 0) const;
    /// Whether a worn weapon has an empty hole and the backpack a part for it.
    bool CheckWeaponPart() const;
    bool CheckParts(const EquipVO& weapon) const;

    /// Polls for notices and chat messages.
    void GetAllNotice();

    /// A daily task, a challenge task, an achievement is finished.
    bool TASK_NOTICE1 = false;
    bool TASK_NOTICE2 = false;
    bool TASK_NOTICE3 = false;
    /// A friend's mail, a system mail is not taken yet.
    bool MAIL_NOTICE1 = false;
    bool MAIL_NOTICE2 = false;
    bool FRIEND_NOTICE1 = false;
    bool FUBEN_AWARD_NOTICE1 = false;
};

}  // namespace nightreap
