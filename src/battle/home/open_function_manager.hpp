#pragma once

#include <deque>

#include "game/base/base_manager.hpp"
#include "game/base/records/guide_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

class LockHomeWindow;

/// The features that open with the player's level.
struct FUNCTIONID {
    enum : int {
        WEAPON_PART = 1,
        EQUIP_POLISH,
        WORLD_MAP,
        BET_MARKET,
        SKILL,
        UPPOWER,
        FRIEND,
        MATERIAL,
        TASK,
        MAIL,
        DIALY_CHECK,
        ARENA,
        CHALLENG,
        SHOP,
        PAY,
        BAG,
        STREN,
        S_FUBEN,
    };
};

/// Knows which features are open. Those reached before the login are open at once; those reached later wait in a
/// queue until the home hub has announced them, one at a time.
class OpenFunctionManager : public BaseManager, public engine::Single<OpenFunctionManager> {
public:
    /// A feature whose level lies above this is not in the game yet.
    static constexpr int kHighestLevel = 998;

    void InitData();
    /// Empty for an id that the table lacks.
    Shared<FuncitonLockVO> GetFuncitonLockVO(int id) const { return FuncitonLockVODic.Get(id); }
    /// Opens or closes the feature by the player's level, with no effect, and says whether it is open.
    bool CheckFunctionOpen(int id);
    /// Called after a login and after a level-up.
    void CheckNewFunctionOpen();
    /// Announces the next feature, if there is one and no window is in the way, and says whether it did.
    bool ShowFunctionOpenEffect();
    /// Gives the home room back to the player.
    void UnLockHome();
    static int SortCompare(const FuncitonLockVO& a, const FuncitonLockVO& b) { return a.order < b.order ? -1 : 1; }

    TableById<FuncitonLockVO> FuncitonLockVODic;

private:
    void OpenSilentOnes();

    /// No login has been checked yet.
    bool isLogin = true;
    std::deque<Shared<FuncitonLockVO>> newOpenFunciton;
    Shared<FuncitonLockVO> funcitonLockVOEffect;
    Ref<LockHomeWindow> lockHomeWindow;
};

}  // namespace nightreap
