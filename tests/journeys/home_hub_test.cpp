/*
 * Exercises the hub: the title bar's figures, the room that is dragged and tapped, the windows
 * opened from it, the adverts, the ticker and the polls. Each test stages a save, enters with
 * GoHome and then acts through taps and drags, reading labels or the camera for the result. A
 * recurring concern is who holds the room: while a window lies over it, neither the camera nor the
 * objects may answer, and they must answer again once the last one has gone. Periods are tested by
 * moving the wall clock or by waiting.
 */
#include <gmock/gmock.h>

#include "battle/home/room_objects.hpp"
#include "battle/home/room_picking.hpp"
#include "engine/services/stand_ins.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/records/role_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "home_room_journey.hpp"
#include "hud/core/floating/home_object_title.hpp"
#include "hud/home/hub/home_info_window.hpp"
#include "net/chat/chat_manager.hpp"
#include "net/net_manager.hpp"

namespace {

using namespace nightreap;
using testing::HasSubstr;
using testing::StartsWith;

class HomeHub : public HomeRoomJourney {
protected:
    // The places are gold at 1, cash at 2 and energy at 3, where energy reads as the amount over
    // its limit, with a countdown behind it while it is not full.
    std::string Slot(int place) const { return Text(fmt::format("value{}/labValue", place)); }
};

TEST_F(HomeHub, OneTapLeadsHomeWhereTheTitleBarShowsThePlayer) {
    support::StageSave({.name = "Mason", .level = 2, .gold = 1234, .cash = 56});
    GoHome();
    Wait(2);
    Snap("home");
    EXPECT_EQ(Text("MainInfoWindow/labName"), "Mason");
    EXPECT_EQ(Text("MainInfoWindow/labLevel"), "Lv2");
    EXPECT_EQ(Slot(1), "1234");
    EXPECT_EQ(Slot(2), "56");
    EXPECT_EQ(Slot(3), "62/62");
}

TEST_F(HomeHub, EnergyComesBackPointByPointUntilItIsFull) {
    support::StageSave({.energy = 10});
    GoHome();
    // EnergyTime is in minutes, while the clock is moved in seconds.
    const int period = MapManager::Instance().EnergyTime() * 60;
    Wait(5);
    EXPECT_THAT(Slot(3), StartsWith("10/60 [33ff00]"));

    // A reply replaces the player's record, but not the countdown.
    MoveWallClock(period - 20);
    Tap("btnCoinAD");
    Wait(5);
    // About 5 + (period - 20) + 5 seconds have gone, which leaves some ten, so the minutes read
    // 00. Had the reply restarted the countdown, it would show nearly a whole period, and the
    // point expected 15 seconds later would not come.
    EXPECT_THAT(Slot(3), StartsWith("10/60 [33ff00]00:"));
    Wait(15);
    EXPECT_THAT(Slot(3), StartsWith("11/60 "));

    MoveWallClock(3 * period);
    Wait(2);
    // Three whole periods at once give three points, 11 + 3 = 14.
    EXPECT_THAT(Slot(3), StartsWith("14/60 "));
    MoveWallClock(100 * period);
    Wait(2);
    // A hundred periods would pass the limit of 60. The amount stops there and the countdown goes.
    EXPECT_EQ(Slot(3), "60/60");
}

TEST_F(HomeHub, NoEnergyComesBackToACareerThatRestoresNone) {
    support::StageSave({.energy = 10});
    TableById<CareerVO> careers;
    // A period of 0 means no recovery. It must be neither divided by nor taken as a point at every
    // moment, even after an hour.
    careers.Set(1, Make<CareerVO>(CareerVO{.career_id = 1, .energy_time = 0, .cell_num = 50}));
    UseTable("roleCareer", careers);
    GoHome();
    MoveWallClock(3600);
    Wait(3);
    EXPECT_EQ(Slot(3), "10/60");
}

TEST_F(HomeHub, ADragMovesTheCameraInsteadOfTappingAndSpringsBackFromTheEnd) {
    support::StageSave();
    GoHome();
    const float start = CameraX();
    // The drag begins on the map object, so it could be mistaken for a tap. It must move the
    // camera 3 units for 300 pixels, open nothing and leave the object at its normal size.
    Drag("ditu01", {300, 0}, 0.5f);
    Wait(2);
    EXPECT_NEAR(CameraX(), start + 3, 0.2f);
    EXPECT_FALSE(IsShown("WorldMap"));
    EXPECT_EQ(Await("ditu01").LocalScale(), Vec3(1));

    const float end = HomeScene::Current()->mHomeCameraControll->maxX;
    {
        // The finger stays down to the end of this block and is lifted by its destructor, so the
        // view is measured while it is still held past the end.
        const Finger finger({20, 360});
        // Lets the touch be seen at its starting point before it moves.
        Frame();
        finger.MoveTo({1240, 0});
        Wait(2);
        // However far the finger goes, the camera stops 5 units beyond its limit, then returns to
        // the limit after release.
        EXPECT_NEAR(CameraX(), end + 5, 0.1f);
        Snap("past-the-end");
    }
    Wait(3);
    EXPECT_NEAR(CameraX(), end, 0.1f);
    Snap("left");
}

TEST_F(HomeHub, AWindowThatGoesWithoutItsCloseEventNoLongerHoldsTheRoom) {
    support::StageSave({.level = 20});
    GoHome();
    Visit("shubao01");
    Node& bag = Await("BagBgWindow");
    EXPECT_NEAR(CameraGoesUnderADrag(), 0, 0.01f);
    // Destroys the node without Close, so whatever counts the windows over the room cannot rely on
    // being told that one has closed.
    bag.Destroy();
    Wait(0.5f);
    ExpectTheRoomToAnswer();
}

TEST_F(HomeHub, TheRoomStaysStillUntilTheLastWindowOverItHasGone) {
    support::StageSave({.level = 20});
    GoHome();
    // The trial gun takes the room for itself, over a window opened from the room. Whichever goes first, the other
    // still holds the room.
    for (const bool gunFirst : {true, false}) {
        SCOPED_TRACE(gunFirst ? "the gun closed first" : "the bag closed first");
        Visit("shubao01");
        Node& bag = Await("BagBgWindow");
        HomeScene::Current()->ShowWindow("ShiYongLiBao");
        // Its close button comes in once the gun has been shown.
        Frame();
        ASSERT_TRUE(WaitUntil([&] { return CanTap("ShiYongLiBao/closeBtn"); }, 5));
        if (gunFirst) {
            Tap("ShiYongLiBao/closeBtn");
            AwaitGone("ShiYongLiBao");
        } else {
            // The gun lies over the bag, so the bag is closed by a direct call here; in the other
            // order the back button can be used.
            bag.Get<BaseWindow>()->Close();
            AwaitGone("BagBgWindow");
        }
        // The camera and the taps are checked separately, as either could be let go while the
        // other is still held.
        EXPECT_NEAR(CameraGoesUnderADrag(), 0, 0.01f);
        EXPECT_FALSE(CanTap("ditu01"));
        Snap(gunFirst ? "bag-left-over-the-room" : "gun-left-over-the-room");
        if (gunFirst) {
            Tap("MainInfoWindow/btnBack");
            AwaitGone("BagBgWindow");
        } else {
            Tap("ShiYongLiBao/closeBtn");
            AwaitGone("ShiYongLiBao");
        }
        ExpectTheRoomToAnswer();
        // The check that the room answers leaves the map open, and it has to be closed before the
        // next round.
        Tap("WorldMap/closeBtn");
        AwaitGone("WorldMap");
    }
}

TEST_F(HomeHub, WhatIsLockedNamesItsLevelOrTakesNoTap) {
    support::StageSave();
    GoHome();
    Visit("jiazi01");
    Wait(0.5f);
    Snap("locked");
    // An object in the room still takes the tap and says which level it needs, whereas a locked
    // button takes no tap at all.
    EXPECT_EQ(Text("FlowFontTips"), "Opens at level 5");
    EXPECT_FALSE(IsShown("MaterialWindow"));
    EXPECT_FALSE(CanTap("btnArena"));
    EXPECT_TRUE(CanTap("btnTask"));
}

TEST_F(HomeHub, AnUntakenMailPutsADotOnTheMailButtonOnly) {
    support::StageSave({.mailAwards = {"1|500"}});
    GoHome();
    Node& dot = Await("HomeInfoWindow/btnMail/notice");
    Wait(1);
    Snap("mail");
    EXPECT_FALSE(IsShown("HomeInfoWindow/btnTask/notice"));

    // Each time the hub sets its dots they take the size they are drawn for, whatever size they had.
    ui::Sprite& sprite = ui::At<ui::Sprite>(dot);
    sprite.SetSize({30, 30});
    Tap("HomeInfoWindow/btnTask");
    Await("TaskWindow");
    Tap("MainInfoWindow/btnBack");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("HomeInfoWindow/btnMail/notice"));
    EXPECT_EQ(sprite.size(), Vec2(24, 49));
}

TEST_F(HomeHub, TheBackButtonUnwindsTheFullScreenWindows) {
    support::StageSave({.level = 5});
    GoHome();
    Visit("shubao01");
    Tap("value2/btnAdd");
    Await("CashShopWindow");
    // The shop takes the place of the bag instead of lying over it, so going back has to bring the
    // bag out again along with its title.
    EXPECT_FALSE(IsShown("BagBgWindow"));
    EXPECT_EQ(Text("labTtile"), TextOf("CashShopWindow"));

    Tap("MainInfoWindow/btnBack");
    EXPECT_EQ(Text("labTtile"), TextOf("BagBgWindow"));
    Wait(1);
    Snap("bag");
    Tap("MainInfoWindow/btnBack");
    // The settings button can be tapped again once the last full-screen window has gone, which
    // shows that the bar is back in its hub form.
    EXPECT_TRUE(CanTap("MainInfoWindow/btnSetting"));
    Visit("ditu01");
    Await("WorldMap", 1);
}

TEST_F(HomeHub, EachObjectAndButtonOpensItsWindowUnderItsTitle) {
    // High enough for everything below to be unlocked.
    support::StageSave({.level = 20});
    GoHome();
    const auto expectAndLeave = [&](const std::string& window) {
        Await(window, 1);
        EXPECT_NE(Text("labTtile"), "") << window;
        Tap("MainInfoWindow/btnBack");
        EXPECT_FALSE(IsShown(window));
    };
    for (const auto& [object, window] : {std::pair{"qiangba", "SkillWindow"},
                                         {"wangge01", "WeaponWindow"},
                                         {"gongzuotai01", "EquipPolishWindow"},
                                         {"yifugui01", "TuJianWindow"},
                                         {"jiazi01", "MaterialWindow"},
                                         {"zuozi02", "BetWindow"}}) {
        Visit(object);
        expectAndLeave(window);
    }
    for (const auto& [button, window] : {std::pair{"btnTask", "TaskWindow"},
                                         {"btnShop", "ShopWindow"},
                                         {"value3/btnAdd", "ShopWindow"},
                                         {"btnCash", "CashShopWindow"},
                                         {"playerInfo", "BagBgWindow"}}) {
        Tap(button);
        expectAndLeave(window);
    }
}

TEST_F(HomeHub, ATapOnATitleReachesOnlyTheObjectItNames) {
    support::StageSave();
    GoHome();
    // A new player's first view, then the view of each object.
    for (const char* view : {"", "shadai01", "beizi01", "daojuxiangzi", "shubao01", "zuozi02"}) {
        if (*view != 0) PanTo(view);
        Wait(1);
        Snap(*view == 0 ? "first-view" : view);
        for (const RoomObject& object : kRoomObjects) {
            const Ref<ui::Label> label = HomeScene::Current()->titleList.At(object.titleKey)->txtTitle;
            const std::optional<Vec2> point = ui::ScreenPointOf(label);
            // Passes over titles that have no point on the screen or whose middle lies outside it,
            // since nobody could tap them in this view.
            if (!point || *point != glm::clamp(*point, Vec2(), engine::ScreenSize())) continue;
            // Most of its text as well as its middle.
            const float halfWidth = label->width() * 0.4f;
            // Touches the middle and 40% of the width to either side: for a label 200 wide, at
            // -80, 0 and 80. Neighbouring titles may lie close enough for an end to fall on
            // another object.
            for (const float along : {-halfWidth, 0.f, halfWidth}) {
                const Vec2 touch = *point + Vec2(along, 0);
                if (touch != glm::clamp(touch, Vec2(), engine::ScreenSize())) continue;
                const Ref<Node> taker = PickRoomObject(touch);
                // The node picked may be a part of the object, so being within it is enough.
                EXPECT_TRUE(taker && taker->IsWithin(Await(object.name)))
                    << object.titleKey << " in the view of " << view << ": "
                    << (taker ? taker->name : std::string("nothing")) << " takes it at " << along;
            }
        }
    }
}

TEST_F(HomeHub, AnOnlineButtonWithNoServerAddressSaysThatNoneIsSet) {
    support::StageSave({.level = 12});
    GoHome();
    Tap("HomeInfoWindow/btnArena");
    Await("NetErrorWindow");
    Wait(1);
    Snap("no-server");
    EXPECT_EQ(Text("NetErrorWindow/labMessage"), TextOf("NET_NO_SERVER"));
    Tap("NetErrorWindow/btnCancel");
    AwaitGone("NetErrorWindow");
}

TEST_F(HomeHub, TheCheckInOpensByItselfOnTheFirstArrival) {
    support::StageSave({.level = 5});
    // Has to be set before the arrival that it concerns.
    offerCheckIn = true;
    GoHome();
    Tap("DialyCheckWindow/closeBtn");
    // Once the check-in is closed, the room must take taps again.
    Visit("shubao01");
    Await("BagBgWindow", 1);
}

TEST_F(HomeHub, AnAdvertPaysItsGiftOnce) {
    support::StageSave({.gold = 100, .cash = 5});
    GoHome();
    Tap("btnCoinAD");
    Wait(1);
    Tap("btnCashAD");
    Wait(1);
    // The adverts pay 800 gold, 100 + 800 = 900, and 20 cash, 5 + 20 = 25.
    EXPECT_EQ(Slot(1), "900");
    EXPECT_EQ(Slot(2), "25");
    Restart();
    Wait(1);
    // Both adverts were counted, and the count outlives the restart because it is kept in the
    // save.
    EXPECT_EQ(Loomkit::DBUserManager::Instance().DataBase().PlayADTimes, 2);
}

TEST_F(HomeHub, AnAdvertLeavesFriendshipAtTheMostItCanHold) {
    support::StageSave({.friendship = INT32_MAX});
    GoHome();
    Tap("btnCoinAD");
    Wait(1);
    // The staged friendship is the number held in PlayADTimes. An advert adds one to it, which at
    // INT32_MAX would overflow, so it has to stay where it is.
    EXPECT_EQ(Loomkit::DBUserManager::Instance().DataBase().PlayADTimes, INT32_MAX);
}

TEST_F(HomeHub, OnAPhoneAnAdvertThatNeverLoadsPaysNothingAndSaysSo) {
    support::StageSave({.gold = 100});
    platform = engine::RuntimePlatform::Android;
    const auto adverts = Make<engine::StandInAdverts>();
    adverts->loading = engine::StandInAdverts::Loading::NeverEnds;
    // Put in place before the hub opens, so that the button meets an advert that never finishes
    // loading.
    engine::Sdks::Instance().adverts = adverts;
    GoHome();
    Tap("btnCoinAD");
    Wait(9);
    Snap("waiting");
    EXPECT_FALSE(CanTap("btnTask"));
    // The wait is given up between 9 and 10.5 seconds after the tap. Until then the screen takes
    // no taps; afterwards it is free again and no gold has been paid.
    Wait(1.5f);
    Snap("no-advert");
    EXPECT_THAT(Tree("Canvas"), HasSubstr("No video"));
    EXPECT_TRUE(CanTap("btnTask"));
    EXPECT_EQ(Slot(1), "100");
}

TEST_F(HomeHub, TheTickerShowsTheLatestMessageForFiveSecondsAMinute) {
    support::StageSave();
    GoHome();
    const auto isUnfolded = [&] { return Await("chatContent").LocalScale().y == 1; };
    EXPECT_FALSE(isUnfolded());
    // Hands the message straight to the chat manager, so no chat server is needed.
    ChatManager::Instance().OnReciveChatMessageDelegateEvent(
        Make<ChatVo>(ChatVo{.vip = 3, .nickname = "Ada", .type = MessageType::PUBLIC, .content = "Docks at dusk?"}));
    Wait(4);
    Snap("ticker");
    EXPECT_EQ(Text("labMessageList"), "[4fe6f7]Ada[-][ffff00][VIP3][-]:Docks at dusk?");
    EXPECT_TRUE(isUnfolded());
    Wait(58);
    // About 62 seconds in, the ticker is still folded, and at 67 it is open. The minute thus runs
    // from the folding, 5 + 60 = 65, and not from the message.
    EXPECT_FALSE(isUnfolded());
    Wait(5);
    EXPECT_TRUE(isUnfolded());
}

TEST_F(HomeHub, WithNoPeriodFromTheServerNoticesAreAskedForEveryTenSeconds) {
    support::StageSave();
    GoHome();
    int polls = 0;
    // The handler adds 1 for a notice reply and 0 for any other. It refers to the local count,
    // hence the Quit at the end, while polls still exists.
    NetManager::Instance().OnReceiveServerData.Add(
        [&polls](int cmd, const Shared<BaseCommand>&) { polls += cmd == NetWorkCMD::GET_NOTICE_MESSAGE; });
    // Taken literally, 0 would mean asking without a pause. With ten seconds in its place, 35
    // seconds hold three polls, at about 10, 20 and 30.
    HomeScene::Current()->homeInfoWindow->noticeIntavel = 0;
    Wait(35);
    EXPECT_EQ(polls, 3);
    Quit();
}

}  // namespace
