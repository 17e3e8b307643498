/*
 * Raises the player from level 1 to 3 inside the bag, then returns to the home room and watches
 * the features that this unlocks open there. Nothing is announced while the bag covers the room;
 * the effects run in LockHomeWindow once it is closed. The first scenario uses the shipped unlock
 * table, the other two replace it before ReadTheManual, which enters the hub.
 */
#include "battle/home/open_function_manager.hpp"
#include "home_room_journey.hpp"

namespace {

using namespace nightreap;

class Unlocks : public HomeRoomJourney {
protected:
    // One manual is all that the save needs: reading it gives the two levels.
    Unlocks() { support::StageSave({.items = {{.goodsId = kManual}}}); }

    /// Rises to level 3 in the bag, and leaves the bag open.
    void ReadTheManual() {
        GoHome();
        Visit("shubao01");
        Tap("BagBgWindow/btnUpLevel");
        Tap("UseDaoJuWin/btnOK");
        Tap("PlayerLevelUpWin/btnOK");
        Tap("UseDaoJuWin/closeBtn");
        Wait(1);
    }

    static bool IsOpen(int id) { return OpenFunctionManager::Instance().GetFuncitonLockVO(id)->isOpen; }

    static constexpr int kManual = 50098;
};

// The waits follow the queue: by 0.9 s the first feature is open, about 2 s later the first button
// is on show, and 2 s after that the second. Longer waits would skip past a turn.
TEST_F(Unlocks, EachFeatureOfALevelUpIsAnnouncedInTurnOnceTheRoomIsInView) {
    ReadTheManual();
    EXPECT_FALSE(IsOpen(FUNCTIONID::STREN));
    Tap("MainInfoWindow/btnBack");

    Wait(0.9f);
    Snap("object");
    EXPECT_TRUE(IsOpen(FUNCTIONID::STREN));
    // The unlocked object is darkened while its effect runs, and must be back at full colour once
    // the window has gone.
    EXPECT_LT(ui::ColorOf(Await("daojuxiangzi")).g, 0.5f);
    EXPECT_FALSE(IsOpen(FUNCTIONID::DIALY_CHECK) || CanTap("btnTask"));

    Wait(2);
    Snap("button");
    EXPECT_EQ(Text("tempButton/Label"), TextOf("LABLE_65"));
    // A feature opens at its own turn, not together with the others of the same level-up.
    EXPECT_FALSE(IsOpen(FUNCTIONID::SHOP));
    Wait(2);
    EXPECT_EQ(Text("tempButton/Label"), TextOf("LABLE_68"));

    AwaitGone("LockHomeWindow", 2);
    EXPECT_TRUE(CanTap("btnShop") && CanTap("btnDialyCheck"));
    EXPECT_EQ(ui::ColorOf(Await("daojuxiangzi")).g, 1);
    Visit("daojuxiangzi");
    Await("SelEquipStrenWindow", 1);
}

TEST_F(Unlocks, FeaturesWithNothingToShowOpenAtOnceAndHoldNothingUp) {
    // Two features at level 2 or 3 carry an effect flag and three don't; the rise to level 3
    // passes all five.
    const std::vector<FuncitonLockVO> reached{{.id = FUNCTIONID::ARENA, .level = 2, .showeffect = 1},
                                              {.id = FUNCTIONID::FRIEND, .level = 2},
                                              {.id = FUNCTIONID::S_FUBEN, .level = 2},
                                              {.id = FUNCTIONID::SHOP, .level = 3},
                                              {.id = FUNCTIONID::CHALLENG, .level = 3, .showeffect = 1}};
    TableById<FuncitonLockVO> locks;
    for (const FuncitonLockVO& lock : reached) locks.Set(lock.id, Make<FuncitonLockVO>(lock));
    for (int id = FUNCTIONID::WEAPON_PART; id <= FUNCTIONID::S_FUBEN; ++id) {
        // The bag must be open from the start, or the manual could not be read. Level 999 keeps
        // the rest shut.
        const int level = id == FUNCTIONID::BAG ? 1 : 999;
        // Fills only the gaps, so the five entries set above are not overwritten.
        if (!locks.Contains(id)) locks.Set(id, Make<FuncitonLockVO>(FuncitonLockVO{.id = id, .level = level}));
    }
    UseTable("functionlock", locks);
    ReadTheManual();
    Tap("MainInfoWindow/btnBack");

    EXPECT_EQ(Text("tempButton/Label"), TextOf("LABLE_68"));
    // Just over the 2 s that one button takes, so five turns in a row would not fit.
    AwaitGone("LockHomeWindow", 2.1f);
    for (const FuncitonLockVO& lock : reached) EXPECT_TRUE(IsOpen(lock.id)) << lock.id;
    EXPECT_TRUE(CanTap("btnArena") && CanTap("btnUChallenge"));
    Visit("ditu01");
    // The world map is one of those left at level 999, so tapping it only brings up the notice.
    EXPECT_EQ(Text("FlowFontTips"), TextOf("WAITTING_FUNCTION"));
}

TEST_F(Unlocks, AnEffectHoldsTheRoomUntilItAndEveryWindowOverItHaveGone) {
    TableById<FuncitonLockVO> locks;
    for (int id = FUNCTIONID::WEAPON_PART; id <= FUNCTIONID::S_FUBEN; ++id) {
        // With the shop alone at level 3, the manual sets off a single effect, and the end of
        // LockHomeWindow is the end of that effect.
        const int level = id == FUNCTIONID::BAG || id == FUNCTIONID::WORLD_MAP ? 1 : id == FUNCTIONID::SHOP ? 3 : 999;
        locks.Set(id, Make<FuncitonLockVO>(FuncitonLockVO{.id = id, .level = level}));
    }
    UseTable("functionlock", locks);
    ReadTheManual();
    Tap("MainInfoWindow/btnBack");
    // The effect has to be running before windows are opened over the room; otherwise the room
    // would be held by the windows alone.
    Await("LockHomeWindow");
    ExpectTheRoomHeldUntilTheLastWindowGoes([&] {
        ASSERT_TRUE(IsShown("LockHomeWindow")) << "the effect ends under the window";
        AwaitGone("LockHomeWindow", 2);
    });
    EXPECT_TRUE(IsOpen(FUNCTIONID::SHOP));
}

}  // namespace
