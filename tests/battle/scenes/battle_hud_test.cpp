/*
 * Plays real fights and checks what the panels over them display: boss bar, blood screen, banners,
 * result, mini maps, health bar and trial offer. Each test starts a fight or goes home, feeds one
 * panel directly or through the scene, lets game time pass, and then reads texts, widths and
 * positions back by node path. The time checks come in pairs, one shortly before a change is due
 * and one after it, so the waits within a test add up and can't be altered singly.
 */
#include "battle/drops/drop_manager.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/control_panel_window.hpp"
#include "hud/core/fight/fu_ben_end_timer_win.hpp"
#include "hud/core/fight/health_bar_window.hpp"
#include "hud/core/fight/kill_bold_panel.hpp"
#include "hud/core/fight/mini_maps.hpp"
#include "hud/core/habits/captions.hpp"
#include "net/commands/scene_commands.hpp"
#include "support/combat_test.hpp"

namespace nightreap {
namespace {

using namespace support;

class BattleHud : public CombatTest {
protected:
    static NGameSence& Scene() { return *CurrentScene().As<NGameSence>(); }

    /// From the top band down; 0 for a hidden one.
    std::vector<float> BossBands() {
        // Lets the bar catch up with the last change of health before its widths are read.
        Wait(0.05f);
        std::vector<float> widths;
        for (int i = 0; i < 4; ++i) {
            const Ref<Node> band = Find(fmt::format("bossInfoBar1/band{}", i));
            widths.push_back(band ? ui::At<ui::Sprite>(band).width() : 0);
        }
        return widths;
    }
};

TEST_F(BattleHud, TheBossBarSpendsItsBandsFromTheTopAndStartsFullForTheNextBoss) {
    EnterFight();
    const auto boss = Make<MonsterVo>();
    boss->SetMaxHp(1000);
    Scene().mControlPanelWindow->ShowBossBlood(boss);
    // Four bands share 1000 health, 250 each. At 490 the two upper bands are gone, the third holds
    // 240 of its 250 and the lowest is still full. At 1 a sliver one unit wide has to remain, so a
    // living boss never shows an empty bar.
    const std::pair<int, std::vector<float>> cases[] = {{800, {49, 248, 248, 248}},
                                                        {500, {0, 0, 248, 248}},
                                                        {490, {0, 0, 239, 248}},
                                                        {1, {0, 0, 0, 1}},
                                                        {0, {0, 0, 0, 0}}};
    for (const auto& [hp, bands] : cases) {
        boss->SetHp(hp);
        EXPECT_EQ(BossBands(), bands) << hp;
    }
    // The bands were all hidden at 0, so showing a boss again has to bring back each of them at
    // full width.
    boss->SetHp(1000);
    Scene().mControlPanelWindow->ShowBossBlood(boss);
    EXPECT_EQ(BossBands(), std::vector<float>(4, 248));
    EXPECT_EQ(Text("bossInfoBar1/labHp"), "1000 /1000");
}

TEST_F(BattleHud, BloodDeepensAndEveryHitOrKillRestartsItsTimer) {
    EnterFight();
    KillBoldPanel& panel = *Node::FindComponent<KillBoldPanel>();
    // The limits belong to the deeper picture: 71 of 100 still gives the first, 70 already the
    // second. Each round lasts 1.5 seconds and the picture is gone within 2.2 of the last hit, so
    // without a restart the first hit's timer would run out during the second round.
    for (const auto& [hp, sprite] : {std::pair(71, "bloodscreen01"), {70, "bloodscreen02"}, {30, "bloodscreen03"}}) {
        panel.ShowBlod(hp, 100);
        panel.ShowKill(hp);
        Wait(0.1f);
        Snap(sprite);
        Wait(1.4f);
        EXPECT_EQ(ui::At<ui::Sprite>(Await("sprBlod", 0)).spriteName(), sprite);
        EXPECT_EQ(Text("labKill"), TextOf("maxkill", {{"%num%", hp}}));
    }
    AwaitGone("sprBlod", 0.7f);
    AwaitGone("killBox", 10);
}

TEST_F(BattleHud, ANewBannerIsNotCutShortByTheOneBefore) {
    EnterFight();
    // The second banner is read 4.6 seconds into the fight, late enough for a timer left over from
    // an earlier banner to have closed it or started sliding it away from x 0.
    Wait(1.8f);
    Scene().ShowSceneMessage("Second", 0, 3);
    Wait(2.8f);
    EXPECT_EQ(Text("EnterAreaWin"), "Second");
    EXPECT_EQ(Find("EnterAreaWin")->LocalPosition().x, 0);
    AwaitGone("EnterAreaWin", 1.7f);
}

TEST_F(BattleHud, TheResultCountsUpAndShowsItsStarsAndThenWhatWasWon) {
    EnterFight({.items = {{.goodsId = 11001, .count = 9}, {.goodsId = 40100}}});
    const auto reply = Make<SCMD15305>();
    reply->gold = 1000;
    reply->score = 555;
    reply->star = 2;
    reply->goodsList = {GoodsListManage::Instance().getOneTypeGoods(11001),
                        GoodsListManage::Instance().getOneTypeGoods(40100)};
    // Counts are looked up by goods id, not by the id of the single item. The 99 stands under the
    // item's own id as a decoy, and the label must read 3.
    reply->gotGoodsDic = {{reply->goodsList[0]->id, 99}, {11001, 3}, {40100, 1}};
    FuBenEndTimerWin::Instance().OnSendFligthResultBack(reply);

    // About halfway through the count the gold reads near 500 of 1000. Stars come only after it,
    // and the buttons and goods can't be tapped until later still.
    Wait(1.1f);
    EXPECT_NEAR(std::stoi(Text("FightOverPanel/labGold")), 500, 100);
    EXPECT_FALSE(IsShown("FightOverPanel/star1"));
    Await("FightOverPanel/star2", 1);
    EXPECT_FALSE(CanTap("FightOverPanel/btnBack") || CanTap("goodsList/WeaponItem"));
    Wait(0.6f);
    Snap("result");
    EXPECT_EQ(Text("FightOverPanel/labScore"), "555");
    EXPECT_EQ(Text("FightOverPanel/labExp"), "0");
    EXPECT_FALSE(IsShown("FightOverPanel/star3") || IsShown("PlayerLevelUpWin"));
    EXPECT_EQ(Text("WeaponItem[0]/labCount"), " x3");
    // Two items are centred together on a screen 1280 wide, so their x values mirror each other
    // around 640 and add up to 1280.
    EXPECT_NEAR(PointOn("WeaponItem[0]").x + PointOn("WeaponItem[1]").x, 1280, 2);
    Tap("WeaponItem[1]");
    Await("WeaponTip", 1);
    Wait(0.6f);
    Snap("tip");
}

TEST_F(BattleHud, MiniMapsPlaceAndReuseTheirMarkers) {
    EnterFight();
    Node& maps = *Scene().ShowWindow("fixture/MiniMaps");
    MiniMapCS& fixed = *maps.At("fixed").Get<MiniMapCS>();
    MiniMapFlowPlayer& moving = *maps.At("moving").Get<MiniMapFlowPlayer>();
    fixed.ShowMap("Yard", "panel", 79, 158);
    moving.ShowMap("Yard", "panel");
    const Ref<Character> monster = Spawn({.at = {-10, 10}, .still = true});
    // The list type is spelled out because the two pointers have different classes. The monster is
    // added twice to each map and must still get a single marker, at index 1 behind the player's.
    for (MiniMapBase* map : std::initializer_list<MiniMapBase*>{&fixed, &moving}) {
        for (const Ref<Character>& character : {Scene().Player, monster, monster}) map->AddCharacter(character);
    }
    Wait(0.3f);
    const auto isAt = [&](const char* path, Vec2 place) {
        return glm::distance(Vec2(Find(path)->LocalPosition()), place) < 0.5f;
    };
    EXPECT_TRUE(isAt("fixed/box/miniMapItem[0]", {98, 128}));
    EXPECT_TRUE(isAt("fixed/box/miniMapItem[1]", {118, 118}));
    EXPECT_TRUE(isAt("moving/bg", {45, 45}));
    EXPECT_TRUE(isAt("moving/box/miniMapItem[0]", {79, 79}));
    EXPECT_TRUE(isAt("moving/box/miniMapItem[1]", {105, 165}));

    // An id that has no marker is ignored. Removing the monster hides its marker, and the next
    // character takes that one over, so the box still has two children.
    fixed.RemoveCharacter(4242);
    fixed.RemoveCharacter(monster->Id);
    EXPECT_FALSE(IsShown("fixed/box/miniMapItem[1]"));
    fixed.AddCharacter(Spawn());
    EXPECT_TRUE(IsShown("fixed/box/miniMapItem[1]"));
    EXPECT_EQ(maps.At("fixed/box").ChildCount(), 2);
}

TEST_F(BattleHud, AHealthBarWindowFollowsItsOwner) {
    EnterFight();
    const Ref<Character> monster = Spawn({.hp = 300, .still = true});
    Scene().ShowWindow<HealthBarWindow>("HealthBarWindow")->owner = monster;
    // Health changes after the owner is set, so the window has to keep reading it, not just copy
    // it once.
    monster->DataVo()->SetHp(100);
    Wait(0.1f);
    EXPECT_EQ(Text("HealthBar/Label"), "100/300");
    EXPECT_EQ(ui::At<ui::Sprite>(Find("HealthBar/Foreground")).width(), 63);
}

TEST_F(BattleHud, TheTrialOfferShowsItsGunAndSkillsAndHandsTheGunOver) {
    StageSave();
    GoHome();
    CurrentScene()->ShowWindow("ShiYongLiBao");
    Wait(1);
    EXPECT_FALSE(CanTap("btnPay"));
    Wait(1.5f);
    Snap("offer");
    EXPECT_EQ(Find("stars")->ChildCount(), 5);
    {
        // The finger lifts when this block closes, and the tip must then disappear by itself.
        const Finger held(PointOn("ShiYongLiBao/skill1"));
        Await("SkillInfoTip", 1);
        Snap("skill");
    }
    AwaitGone("SkillInfoTip", 1);
    Tap("btnPay");
    AwaitGone("ShiYongLiBao", 1);
    Frame();
    EXPECT_FALSE(IsShown("stars"));
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->gunBodyId, 40100);
}

}  // namespace
}  // namespace nightreap
