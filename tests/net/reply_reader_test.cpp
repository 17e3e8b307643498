/*
 * Feeds reply texts to the net manager and checks what arrives in the managers, in the player
 * record, on the HUD and at the caller. Most tests parse a text directly and let the game settle;
 * others set it as the fake local server's reply and ask for the command, so that a failure
 * travels on to a message box. Expected numbers are computed from a field's key, which lets one
 * long list catch a value that lands in the wrong field. Tables, templates and language texts have
 * to be filled before a reply is read, because the reader looks entries up in them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/io/file_error.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/mail_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "net/net_manager.hpp"
#include "net/reply/reply_object.hpp"
#include "support/engine_test.hpp"
#include "support/running_game.hpp"
#include "support/sample_sections.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

using namespace NetWorkCMD;
using engine::Json;
using support::SampleValue;
using support::With;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

// Stands in as the current scene and writes down the offers to buy, so that both their kind and
// their order can be checked in one string.
struct ShoppingScene : GameScene {
    void CheckBuyCash() override { offers += "cash "; }
    void CheckBuyGold() override { offers += "gold "; }

    std::string offers;
};

// Runs a game with its fakes and turns a reply text into the object that is handed out. A null
// result means that the reply was stopped on the way; a text that cannot be read throws instead,
// before anything is returned.
struct Reader : testing::Test {
    /// The reply as it is delivered, or none.
    Shared<BaseCommand> Read(const std::string& text, int cmd = GET_LIBAO, bool isLocal = true) {
        // Without this, the first delivered reply could be one from an earlier Read in the same
        // test.
        game.delivered.clear();
        net.ParseNetData(cmd, text, isLocal);
        game.Settle();
        return game.delivered.empty() ? nullptr : game.delivered[0].data;
    }

    // Wraps the section as the only key of a reply, read as a local GET_LIBAO, so that nothing but
    // that section can have an effect.
    Shared<BaseCommand> ReadSection(const std::string& key, const Json& section) {
        return Read(Json::Object({{key, section}}).Write());
    }

    // Goods in a reply refer to a template by goods_id. The reader takes the name, type and
    // subtype from it and passes over profile goods and weapon parts that have none.
    void AddTemplate(int id, int type, int subtype) {
        GoodsListManage::Instance().goodsBasic.Set(
            id, Make<GoodsBasic>(GoodsBasic{.goods_id = id, .goods_name = "Thing", .type = type, .subtype = subtype}));
    }

    support::RunningGame game;
    NetManager& net = NetManager::Instance();
};

// Works out the expected value from the key, so a pair that names the wrong field fails, and the
// key is printed with it.
void ExpectSampleNumbers(std::initializer_list<std::pair<const char*, int>> fields) {
    for (const auto& [key, value] : fields) EXPECT_EQ(value, SampleValue(key)) << key;
}

/// The bonuses are fractions for a player and whole ten-thousandths for an item.
void ExpectSampleStats(const auto& from, float divisor) {
    // The untyped parameter lets one list serve the player, its attribute record and an item,
    // which need only share these field names.
    ExpectSampleNumbers({{"hit", from.hit},
                         {"dodge", from.dodge},
                         {"ten", from.ten},
                         {"speed", from.speed},
                         {"reload_speed", from.reload_speed}});
    const std::pair<const char*, float> bonuses[] = {
        {"penetration", from.penetration},   {"exp_get", from.exp_get},
        {"euip_drop", from.euip_drop},       {"glod_get", from.glod_get},
        {"skill_cd", from.skill_cd},         {"skill_effct_delay", from.skill_effct_delay},
        {"skill_tigger", from.skill_tigger}, {"skill_effect_anti", from.skill_effect_anti},
        {"tjbq_anti", from.tjbq_anti},       {"wxcfq_anti", from.wxcfq_anti},
        {"sdq_anti", from.sdq_anti},         {"jjbq_anti", from.jjbq_anti},
        {"cfq_anti", from.cfq_anti},         {"qjq_anti", from.qjq_anti}};
    // The comparison is exact, so the expected value is made by a float division as well.
    for (const auto& [key, value] : bonuses) EXPECT_EQ(value, SampleValue(key) / divisor) << key;
}

TEST_F(Reader, AnErrorIsShownAndGoesNoFurther) {
    // The errors are recognised by their translated text, so the table has to be in place, and
    // InitData run, before the first reply is read.
    support::SubstituteTable("lan", OrderedMap<std::string, std::string>{{"CASH_NOT_ENOUGH", "No cash"},
                                                                         {"GOLD_NOT_ENOUGH", "No gold"},
                                                                         {"ROLE_LEVEL_NOT_REACH", "Too low"}});
    LanguageManager::Instance().InitData();
    const auto scene = Make<ShoppingScene>();
    SceneManager::Instance().CurrentSence = scene;

    // "No gold" and " No cash ", once trimmed, lead to an offer to buy, and "Too low" opens a
    // window. The bare key "CASH_NOT_ENOUGH" is not the translated text, so it is shown as a tip
    // and offers nothing.
    for (const char* error : {"No gold", " No cash ", "Too low", "CASH_NOT_ENOUGH"}) {
        // The pid and the info are sent along to show that nothing after the error is used: the
        // player's id stays 0 and no tip says "Done".
        EXPECT_FALSE(Read(Json::Object({{"error", error}, {"pid", 9}, {"info", "Done"}}).Write()));
    }
    EXPECT_EQ(scene->offers, "gold cash ");
    EXPECT_THAT(game.hud->windows, ElementsAre("UseDaoJuWin"));
    EXPECT_THAT(game.hud->tips, ElementsAre("No gold", "No cash", "Too low", "CASH_NOT_ENOUGH"));
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->id, 0);
}

TEST_F(Reader, ARefusedFightStillHandsOverTheMapViewItWasJudgedBy) {
    // The two maps start with opposite flags and the view sent below reverses both, so an ignored
    // row would show on either map.
    const auto city = Make<CityVO>(CityVO{.id = 9999});
    city->maps = {Make<MapVO>(MapVO{.id = 9901}), Make<MapVO>(MapVO{.id = 9907, .isShow = true})};
    MapManager::Instance().CityDic.Set(city->id, city);
    int updates = 0;
    MapManager::Instance().OnMapInfoUpdateDelegateEvent.Add([&] { ++updates; });
    const Json view = Json::Array();
    for (const auto& [map, isShow] : {std::pair(9901, 1), std::pair(9907, 0)}) {
        const Json row = Json::Object({{"city_id", 9999}, {"map_id", map}, {"isshow", isShow}});
        // The values of these keys do not matter here; they only make each row complete.
        for (const char* key : {"score", "star_1", "star_2", "star_3", "status_1", "status_2", "status_3", "level"}) {
            row.Set(key, 1);
        }
        view.Add(row);
    }

    // The error keeps the reply from being handed out, but its player_map is applied all the same,
    // and both rows together raise a single update.
    EXPECT_FALSE(Read(Json::Object({{"error", "Not today"}, {"player_map", view}}).Write(), ENTER_SCENE));
    EXPECT_THAT(game.hud->tips, ElementsAre("Not today"));
    EXPECT_TRUE(city->maps[0]->isShow);
    EXPECT_FALSE(city->maps[1]->isShow);
    EXPECT_EQ(updates, 1);
    Read(Json::Object({{"error", "Not today"}}).Write(), ENTER_SCENE);
    EXPECT_EQ(updates, 1) << "a refusal without a view changes nothing";
}

TEST_F(Reader, AFileThatFailsWhileAReplyIsReadKeepsItsKindAndPath) {
    // The handler runs inside ParseNetData, so whatever this function throws comes up in the
    // middle of reading a reply. Reassigning it changes the failure without adding a second
    // handler.
    std::function<void()> fail;
    net.OnNewStepsFinished.Add([&](const auto&) { fail(); });
    // A newstep section is needed, since it is what raises the event that calls the handler.
    const std::string text = R"({"newstep":[{"key":"first_fight"}]})";

    // The exception that comes out must keep its type and path, because callers tell a damaged
    // file by them; only the message gains the number of the command in front.
    fail = [] { throw engine::DamagedFile("/saves/player.db", "player.db is damaged"); };
    try {
        net.ParseNetData(GET_LIBAO, text, true);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const engine::DamagedFile& damage) {
        EXPECT_EQ(damage.path, "/saves/player.db");
        EXPECT_STREQ(damage.what(), "The reply to command 30007 cannot be read: player.db is damaged");
    }
    // A write that fails with ENOSPC is of kind DiskFull, and that kind has to survive the way
    // through the reader too.
    fail = [] { throw engine::FileError("write", "/saves/goods.db", ENOSPC); };
    try {
        net.ParseNetData(GET_LIBAO, text, true);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const engine::FileError& failure) {
        EXPECT_EQ(failure.kind, engine::FileError::Kind::DiskFull);
        EXPECT_EQ(failure.path, "/saves/goods.db");
    }

    // A local command whose reply meets a damaged save tells the player which file it is.
    support::SubstituteTable("lan", OrderedMap<std::string, std::string>{{"DAMAGED_SAVE", "%name% is damaged"}});
    LanguageManager::Instance().InitData();
    fail = [] { throw engine::DamagedFile("/saves/player.db", "player.db is damaged"); };
    // The same damage now goes the whole way through a local command. The box fills %name% with
    // the path carried by the exception, while the logged error keeps the exception's own words.
    game.local->replies[GET_LIBAO] = text;
    EXPECT_FALSE(game.Ask(GET_LIBAO));
    ASSERT_EQ(game.hud->boxes.size(), 1u);
    EXPECT_EQ(game.hud->boxes[0].message, "/saves/player.db is damaged");
    EXPECT_TRUE(support::TakeError("player.db is damaged"));
}

TEST_F(Reader, ALocalReplyThatCannotBeReadIsToldInABoxAndNamesItsSection) {
    // The level is 0.5 where a whole number is needed, which makes the whole reply unreadable, and
    // the failure names the top-level key it lies under.
    const std::string text = R"({"player_map":[{"city_id":1,"map_id":101,"level":0.5}]})";
    try {
        NetManager::CheckReply(ENTER_SCENE, text);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const UnreadableReply& failure) {
        EXPECT_EQ(failure.section, "player_map");
    }
    support::SubstituteTable("lan",
                             OrderedMap<std::string, std::string>{{"LOCAL_REPLY_UNREADABLE", "Unread: %reason%"}});
    LanguageManager::Instance().InitData();
    game.local->replies[ENTER_SCENE] = text;
    EXPECT_FALSE(game.Ask(ENTER_SCENE));
    ASSERT_EQ(game.hud->boxes.size(), 1u);
    // Only the start is compared, since the reason goes on after it with the details of the
    // failure.
    EXPECT_THAT(game.hud->boxes[0].message, testing::StartsWith("Unread: The reply to command 12005 cannot be read"));
    EXPECT_TRUE(support::TakeError("cannot be read"));

    // The local server reads its reply so before it keeps anything, and the account's holds no section of a table;
    // whatever else fails, the command did not go through either.
    game.local->unreadable.insert(GET_ACCOUNT);
    // ENTER_SCENE still has the unreadable text from above as its reply. The failure set here
    // wins, as the box says "the command broke" and nothing about reading.
    game.local->failing.insert(ENTER_SCENE);
    for (const auto& [cmd, says] : {std::pair(GET_ACCOUNT, "The reply to command 9000 cannot be read"),
                                    std::pair(ENTER_SCENE, "the command broke")}) {
        // Boxes stay listed once shown, so the count of one holds only if each round starts empty.
        game.hud->boxes.clear();
        EXPECT_FALSE(game.Ask(cmd));
        ASSERT_EQ(game.hud->boxes.size(), 1u);
        EXPECT_EQ(game.hud->boxes[0].message, fmt::format("Unread: {}", says));
        EXPECT_TRUE(support::TakeError(says));
    }
}

TEST_F(Reader, AValueThatCannotBeReadInsideANestedObjectIsToldByTheSectionThatHoldsIt) {
    // The bad value lies one level further down, in the weapon. The failure still gives
    // "playerinfo" as the section, and its text quotes the inner key.
    const Json weapon = Json::Object({{"gunbody", "a rifle"}, {"parts", ""}});
    try {
        NetManager::CheckReply(
            GET_LIBAO, Json::Object({{"playerinfo", With(support::SamplePlayer(), {{"weapon", weapon}})}}).Write());
        ADD_FAILURE() << "nothing was thrown";
    } catch (const UnreadableReply& failure) {
        EXPECT_EQ(failure.section, "playerinfo");
        EXPECT_THAT(failure.what(), testing::HasSubstr("\"gunbody\""));
    }
}

TEST_F(Reader, AReplyAfterACheckThatFailedIsReadFromItsOwnText) {
    const auto reply = [](const Json& level) {
        return Json::Object({{"playerinfo", With(support::SamplePlayer(), {{"level", level}})}}).Write();
    };
    // The check stops partway through a reply that differs from the next one only in its level. If
    // it left its text or a parsed part behind, the read that follows would throw again or not
    // arrive at 7.
    EXPECT_THROW(NetManager::CheckReply(GET_LIBAO, reply(0.5)), UnreadableReply);
    ASSERT_TRUE(Read(reply(7)));
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->level, 7);
}

// Before a login the refusal is passed over in silence. After it, the first one opens the box and
// the second finds it open already; in neither case is the error shown as a tip, unlike other
// errors.
TEST_F(Reader, NotLoggedInOpensOneBoxAndOnlyAfterALogin) {
    const std::string refusal = R"({"error":"NOT_LOGIN"})";
    Read(refusal);
    EXPECT_EQ(game.hud->boxes.size(), 0u);
    SceneManager::Instance().isLogin = true;
    Read(refusal);
    Read(refusal);
    EXPECT_EQ(game.hud->boxes.size(), 1u);
    EXPECT_THAT(game.hud->tips, ElementsAre());
}

TEST_F(Reader, IgnoresNullAndCommandsWithoutAReplyClassButShowsInfo) {
    EXPECT_FALSE(Read("null"));
    // These commands drop their reply before its error is looked at, which is why the tips at the
    // end hold "Done" and no "No".
    for (const int cmd : {10060, 13001, 15005, 30001, 30006, 30008, 60000, 12345})
        EXPECT_FALSE(Read(R"({"error":"No"})", cmd));
    // A null error or section counts as absent, and goods sent as an object instead of a list do
    // not stop the reply. Texts are trimmed, so " 42 " becomes the number 42.
    EXPECT_TRUE(Read(R"({"error":null,"info":" Done ","pid":" 42 ","goods":{"id":1},"shop":null})"));
    EXPECT_THAT(game.hud->tips, ElementsAre("Done"));
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->id, 42);
}

TEST_F(Reader, UnmasksThePlayer) {
    // Masked numbers are sent with an offset added. The round with 0 would pass without any
    // unmasking, the one with 150 would not: 15000 goes out as 15150 and still has to come back as
    // 1.5.
    for (const int offset : {0, 150}) {
        ReadSection("playerinfo",
                    With(support::SamplePlayer(offset),
                         {{"addtion_attribute", support::SampleAttributes(offset)}, {"crit_hurt", 15000 + offset}}));
        const PlayerBaseVo& player = *RoleManager::Instance().roleBaseInfo();
        ExpectSampleStats(player, 10000);
        ExpectSampleNumbers({{"gold", player.gold},
                             {"cash", player.cash},
                             {"sex", player.sex},
                             {"career", player.career},
                             {"cell_num", player.cell_num},
                             {"level", player.level},
                             {"exp", player.exp},
                             {"exp_lim", player.maxExp},
                             {"def", player.def()},
                             {"crit", player.crit()},
                             {"attack", player.attack()},
                             {"att_distan", player.att_distan()},
                             {"bullet_num", player.bullet_num()},
                             {"tried", player.tried},
                             {"energy", player.energy},
                             {"max_energy", player.max_energy},
                             {"energy_time", player.energy_time},
                             {"love", player.love},
                             {"arena_score", player.arena_score},
                             {"arena_rank", player.arena_rank},
                             {"arena_max_num", player.arena_max_num},
                             {"honour", player.honour},
                             {"newstep", player.newstep},
                             {"vip", player.vipLevel},
                             {"xslb", player.xslb},
                             {"cloth", player.Cloth()}});
        // The section carries an id as well, but the player's stays 0, because it is taken from
        // the reply's pid and none is sent here.
        EXPECT_EQ(std::tuple(player.name, player.id, player.gunBodyId, player.crit_hurt()),
                  std::tuple("Ash", 0, 40100, 1.5f));
        // The number sent is a rate; the record keeps 60 divided by it, so a higher number sent
        // gives a smaller value.
        EXPECT_EQ(player.weapon_speed(), 60.f / SampleValue("weapon_speed"));
        EXPECT_EQ(player.ant_penetration, SampleValue("ant_penetration") / 10000.f);
        // The sample hp is sent twice, in the section itself and in its attributes, and the two
        // are added up. The def, crit and attack checked above are not doubled in this way.
        EXPECT_EQ(player.hp(), 2 * SampleValue("hp"));
        EXPECT_EQ(player.maxHp(), player.hp());

        // The attributes are also kept as a record of their own, with the same offset removed and
        // the bonuses divided in the same way.
        const PlayerAttributeVo& bonus = *player.attributeVo;
        ExpectSampleStats(bonus, 10000);
        ExpectSampleNumbers({{"hp", bonus.hp},
                             {"def", bonus.def},
                             {"crit", bonus.crit},
                             {"attack", bonus.attack},
                             {"att_distan", bonus.att_distan},
                             {"bullet_num", bonus.bullet_num}});
    }
}

TEST_F(Reader, ThePlayerThatAReplyBringsInAFightWaitsForItsEndOrItsNextTake) {
    RoleManager& roles = RoleManager::Instance();
    int told = 0;
    // Counts how often the main player is announced as changed. A record that only waits must not
    // be announced.
    roles.OnMainRoleInfoUpdateDelegateEvent.Add([&] { ++told; });
    const auto reply = [&](int gold, int pid) {
        Read(Json::Object({{"playerinfo", With(support::SamplePlayer(), {{"gold", gold}})}, {"pid", pid}}).Write());
    };
    // While a fight is on, this record stays the current one, and what the fight did to it, such
    // as the 3 hp set here, must not be overwritten by a reply.
    const Shared<PlayerBaseVo> fighter = roles.TakeForFight();
    fighter->SetHp(3);
    // The two parts of a reply are treated differently: its pid reaches the fighter at once, hence
    // id 8, while the record waits without an announcement.
    reply(10, 7);
    reply(20, 8);
    EXPECT_EQ(roles.roleBaseInfo(), fighter);
    EXPECT_EQ(std::tuple(fighter->hp(), fighter->id, told), std::tuple(3, 8, 0));

    // A revive takes the player anew, and the latest record comes with it.
    const Shared<PlayerBaseVo> revived = roles.TakeForFight();
    // Only the latest waiting record counts. Gold is 20, the 10 before it was replaced unseen, and
    // taking it over announces one change.
    EXPECT_EQ(std::tuple(revived->gold, revived->id, told), std::tuple(20, 8, 1));
    reply(30, 9);
    EXPECT_EQ(roles.roleBaseInfo(), revived);
    roles.EndFight();
    EXPECT_EQ(std::tuple(roles.roleBaseInfo()->gold, roles.roleBaseInfo()->id, told), std::tuple(30, 9, 2));
    // A second end finds nothing waiting and announces nothing: the count of 3 below is the 2 from
    // before and the one reply after it.
    roles.EndFight();
    reply(40, 9);
    EXPECT_EQ(std::tuple(roles.roleBaseInfo()->gold, told), std::tuple(40, 3)) << "out of a fight a reply takes over";
}

TEST_F(Reader, AChangeThatAReplyTellsOfInAFightReachesTheRecordThatWaitsButNotOneThatComesAfterIt) {
    RoleManager& roles = RoleManager::Instance();
    const auto reply = [&](int honour) {
        Read(Json::Object({{"playerinfo", With(support::SamplePlayer(), {{"honour", honour}})}}).Write());
    };
    // A change made through ChangePlayer goes to the current record and also to the one that
    // waits, if there is one.
    const auto win = [&] { roles.ChangePlayer([](PlayerBaseVo& player) { player.honour += 10; }); };
    const auto honour = [&] { return roles.roleBaseInfo()->honour; };

    // Fighter and waiting record both start at 100, so the win has to make 110 of each. Had it
    // reached only the fighter, the end of the fight would bring 100 back.
    roles.TakeForFight()->honour = 100;
    reply(100);
    win();
    EXPECT_EQ(honour(), 110) << "the fighter's own record";
    roles.EndFight();
    EXPECT_EQ(honour(), 110) << "the record that waited";

    // Here the win comes first and the record after it. The 120 replaces everything and must not
    // become 130, since a change is not kept to be applied to later records.
    roles.TakeForFight();
    win();
    reply(120);
    roles.EndFight();
    EXPECT_EQ(honour(), 120) << "a record sent after the change holds it already";
}

TEST_F(Reader, ThePlayersPartsGoToTheirSlotsAndAWildEnergyTimeIsIgnored) {
    // Templates 10 to 16 get the subtypes 0 to 6. The first six stand for the weapon's slots, and
    // 16 has a subtype that none of those checked takes.
    for (int slot = 0; slot <= 6; ++slot) AddTemplate(10 + slot, 3, slot);
    // The parts are out of order and include an empty entry, a trailing bar and 99, which has no
    // template. What decides is the template's subtype, not the position: 15 comes first and ends
    // up in the last slot.
    const Json weapon = Json::Object({{"gunbody", 1}, {"parts", "15|14||13|99|16|12|11|10|"}});
    const auto player = ReadSection("playerinfo", With(support::SamplePlayer(), {{"weapon", weapon}}))->playerInfo;
    EXPECT_THAT((std::array{player->buttstockId, player->finderAdapterId, player->saggingId, player->cartridgeId,
                            player->mufflerId, player->guardTimberId}),
                ElementsAre(10, 11, 12, 13, 14, 15));

    // However far out of range, the number is dropped and the rest of the reply is read.
    const std::pair<Json, int> waits[] = {
        {499, 499},
        {500, 0},
        {-1, 0},
        {"12", 12},
        {Json(), 0},
        {int64_t{3'000'000'000}, 0},
        {int64_t{-3'000'000'000}, 0},
        {1e20, 0},
        {"99999999999999999999999", 0},
    };
    // The range kept ends at 499. From 500 on, below 0 or beyond what an int holds, the wait
    // becomes 0, and so does a null; a number sent as text counts like the number.
    for (const auto& [sent, kept] : waits) {
        EXPECT_EQ(
            ReadSection("playerinfo", With(support::SamplePlayer(), {{"energy_time", sent}}))->playerInfo->energy_time,
            kept)
            << sent.Write();
    }
    // A value that is no whole number at all is treated more strictly than one out of range: it
    // makes the reply unreadable.
    for (const Json& unreadable : {Json("soon"), Json(1.5), Json::Array()}) {
        EXPECT_THROW(ReadSection("playerinfo", With(support::SamplePlayer(), {{"energy_time", unreadable}})), Error);
    }

    const Json unarmed = support::SamplePlayer();
    unarmed.Remove("weapon");
    // The weapon is required. After all these throws the manager must be idle, with nothing left
    // behind that would hold up the next command.
    EXPECT_THROW(ReadSection("playerinfo", unarmed), Error);
    EXPECT_TRUE(net.IsIdle());
}

TEST_F(Reader, UnmasksGoodsIntoTheInventory) {
    // The template uses the sample's own goods_id, type and subtype, so that the item is found and
    // its kind agrees with what is sent.
    AddTemplate(SampleValue("goods_id"), SampleValue("type"), SampleValue("subtype"));
    // The item is masked with an offset of 7, and every number checked below has to be free of it
    // again.
    ReadSection("goods", Json::Array({support::SampleGoods(7)}));
    const GoodsInfo& item = *GoodsListManage::Instance().getGoodsInfo(SampleValue("id"));
    // The divisor is 1 because an item keeps its bonuses as the whole numbers that are sent.
    ExpectSampleStats(item, 1);
    ExpectSampleNumbers({{"location", item.location},
                         {"num", item.num},
                         {"hp", item.hp},
                         {"mp", item.mp},
                         {"level", item.level},
                         {"attack", item.attack},
                         {"def", item.def},
                         {"crit", item.crit},
                         {"weapon_speed", item.weapon_speed},
                         {"att_distan", item.att_distan},
                         {"ant_penetration", item.ant_penetration},
                         {"bullet_num", item.bullet_num},
                         {"crit_hurt", item.crit_hurt},
                         {"star", item.star},
                         {"isUpStar", item.isUpStar},
                         {"quality", item.quality},
                         {"energy", item.energy},
                         {"stren_num", item.stren_num},
                         {"polish_num", item.polish_num},
                         {"exp", item.exp},
                         {"max_exp", item.max_exp},
                         {"motility", item.motility},
                         {"tired", item.tired},
                         {"skillId", item.skillId}});
    EXPECT_THAT((std::array{item.parts, item.holes, item.polishPro, item.newPolishPro, item.randPro}),
                ElementsAre("1|2", "7|8", "hp|1", "hp|2", "hp|3"));
}

TEST_F(Reader, AProfileIsNeverMaskedAndSkipsWhatTheTablesLack) {
    AddTemplate(11, 1, 100);
    SkillManager::Instance().SkillDic.Set(5, Make<SkillVo>());
    // The first item is given an id that has a template; the second keeps the sample's id, which
    // has none here, and is left out. The skills repeat this: 5 is in the table, 4 is not.
    const Json goods = Json::Array({With(support::SampleGoods(), {{"goods_id", 11}}), support::SampleGoods()});
    const Json skills = Json::Parse(R"([{"skill_id":4,"level":1,"status":0},{"skill_id":5,"level":3,"status":1}])");
    // The randnum of 50 must have no effect: the numbers are sent unmasked, and taking an offset
    // off them would make each too small.
    const Json info = With(support::SamplePlayer(), {{"randnum", 50}, {"goods", goods}, {"skills", skills}});
    const auto player = BaseCommand::PaseUserInfo(Json::Object({{"userinfo", info}}));

    ExpectSampleNumbers({{"id", player->id}, {"gold", player->gold}, {"hp", player->maxHp()}});
    ASSERT_EQ(player->goodsList.size(), 1u);
    // Neither value comes from the item that was sent; the name and the subtype 100 are the
    // template's.
    EXPECT_EQ(std::tuple(player->goodsList[0]->name, player->goodsList[0]->subtype), std::tuple("Thing", 100));
    ASSERT_EQ(player->skillList.size(), 1u);
    EXPECT_EQ(player->skillList[0]->level, 3);
}

TEST_F(Reader, HandsTheOtherSectionsToTheirManagers) {
    // The rows below update entries that the tables already hold, found by id or by a joined key:
    // a cityid of 1 and a star of 2 give "1_2". That is why each of these is set up first.
    AddTemplate(2, 4, 8);
    TaskManager::Instance().TaskDic.Set(2, Make<TaskVO>());
    MapManager::Instance().CityDic.Set(1, Make<CityVO>());
    MapManager::Instance().fuBenAwardDic.Set("1_2", Make<FuBenAwardVO>());
    GoodsListManage::Instance().TuJianVODic.Set("1_2", Make<TuJianVO>());
    const auto skill = Make<SkillVo>();
    skill->levs.Set(2, Make<SkillLevelVo>());
    SkillManager::Instance().SkillDic.Set(1, skill);
    std::vector<std::string> steps;
    net.OnNewStepsFinished.Add([&](const std::vector<std::string>& keys) { steps = keys; });
    // A friend's flight_time is sent as seconds still to go and kept as a point in time, so the
    // current time is needed to check it.
    const int64_t now = engine::WallClock::UnixSeconds();

    const auto reply = Read(R"({"newstep":[{"key":"1"},{"key":8}], "skills":[{"skill_id":1,"level":2,"status":1}],
        "traingoods":[{"gid":1,"hour":2,"exp":3,"begin_time":4102444800,"expire_time":4102448400,"status":6}],
        "friend":[{"friend_id":1,"vip":2,"nickname":"A","sex":3,"level":4,"arena_score":5,"state":6,"flight_time":60},
                  {"friend_id":2,"vip":0,"nickname":"B","sex":0,"level":0,"arena_score":0,"state":0,"flight_time":0}],
        "friend_recommond":[{"id":1,"vip":2,"nickname":"C","level":3,"arena_score":4}],
        "friend_apply":[{"player_id":1,"vip":2,"nickname":"D","level":3,"arena_score":4,"state":5}],
        "shop":[{"id":1,"goods_id":2,"star":3,"price":4,"honour":5,"xs_price":6,"xs_start_time":4102444800,
                 "xs_end_time":4102448400,
                 "limit_num":9,"limit_day":10,"payid":"p","gold":11}],
        "cashshop":[{"id":1,"type":2,"cash":3,"first_present":4,"present":5,"limitbuy":6,"price":"0.99","dec":"d",
                     "icon":"i","recommond":7,"identifier":8}],
        "task":[{"id":1,"task_id":2,"award":"a","num":3,"total_num":4,"state":2}],
        "dialycheck":{"list":[{"id":301,"goods":2,"num":3,"status":1}],"month":3,"totalday":31},
        "player_map":[{"city_id":1,"map_id":2,"score":3,"star_1":4,"star_2":5,"star_3":6,"isshow":2,"status_1":7,
                       "status_2":8,"status_3":9,"level":10}],
        "gotGoods":[{"goods_id":9,"num":2},{"goods_id":1,"num":50},{"goods_id":9,"num":3},
                    {"goods_id":1,"num":2147483647}],
        "fubenaward":[{"cityid":1,"star":2,"status":2}], "tujian":[{"goods_id":1,"star":2,"status":2}],
        "challenge_num":4, "challenge_time":95, "hbt":30, "lot":60, "nil":20, "challengeInfo":{"challeng_rank_award":[{"rank":1,"award":2}]}})",
                            LOGIN);
    // Empty and absent sections leave what is held.
    Read(R"({"shop":[],"cashshop":[],"friend_recommond":[],"dialycheck":{"list":[],"month":4}})");

    const auto& friends = FriendManager::Instance();
    const auto& shop = ShopManager::Instance();
    const auto& checkIn = DialyCheckManager::Instance();
    // Step keys are kept as text, so the number 8 arrives as "8".
    EXPECT_THAT(steps, ElementsAre("1", "8"));
    EXPECT_THAT(SkillManager::Instance().BDSkillIds, ElementsAre(1));
    EXPECT_THAT(*GoodsListManage::Instance().TrainGoods.at(0), FieldsAre(1, 2, 3, 4102444800, 4102448400, 6))
        << "times after 2038";
    // The 60 seconds sent become a time one minute ahead.
    EXPECT_THAT(*friends.friendList.At(1), FieldsAre(0, 1, 2, "A", 3, 4, 5, 0, 6, now + 60));
    // A flight_time of 0 is kept as a time 25 hours back, which is 90000 seconds and thus more
    // than a full day ago.
    EXPECT_EQ(friends.friendList.At(2)->flight_time, now - 25 * 3600);
    EXPECT_THAT(*friends.recommList.at(0), FieldsAre(0, 1, 2, "C", 0, 3, 4, 0, 0, 0));
    EXPECT_THAT(*friends.applyList.At(1), FieldsAre(0, 1, 2, "D", 0, 3, 4, 0, 5, 0));
    EXPECT_THAT(*shop.shopGoodsList.at(0),
                FieldsAre(1, 2, 3, 4, 5, 6, 4102444800, 4102448400, 9, 10, "p", 11, testing::IsTrue()))
        << "times after 2038";
    // The price is sent as the text "0.99" and kept as a float.
    EXPECT_THAT(*shop.cashShopList.at(0), FieldsAre(1, 2, 3, 4, 5, 6, 0.99f, "d", "i", 7, 8));
    EXPECT_THAT(*TaskManager::Instance().playerTaskDic.At(1), FieldsAre(2, 0, "", "", "a", 0, "", 1, 3, 4, 2));
    EXPECT_THAT(*checkIn.dialyCheckList.at(0), FieldsAre("301", 2, 3, 1));
    // The second reply brought month 4 with an empty list and no totalday. Each value goes its own
    // way: the month changes, while the list and the 31 stay.
    EXPECT_EQ(std::tuple(checkIn.month, checkIn.totalDay), std::tuple(4, 31));
    // An isshow of 2 is not shown; in the refused fight above, 1 was shown and 0 was not.
    EXPECT_THAT(*reply->openMapList.at(0), FieldsAre(1, 2, 3, 4, 5, 6, false, 7, 8, 9, 10));
    EXPECT_TRUE(MapManager::Instance().GetCityVOById(1)->isOpened);
    // Rows for the same goods are added up in the order of their first appearance: 2 and 3 make 5
    // for 9, while 50 more than fills the int for 1 and is cut off at its limit.
    EXPECT_THAT(reply->gotGoodsDic, ElementsAre(Pair(9, 5), Pair(1, 2147483647))) << "a count stops at the top";
    EXPECT_EQ(MapManager::Instance().GetFuBenAwardVO("1_2")->status, 2);
    EXPECT_EQ(GoodsListManage::Instance().GetTuJianVO("1_2")->status, 2);
    EXPECT_EQ(std::tuple(ArenaManager::Instance().challenge_num, ArenaManager::Instance().challenge_time),
              std::tuple(4, 95));

    // A second LOGIN reply without most sections. The three intervals and the rank awards stay as
    // they were, but the training goods are emptied, though the GET_LIBAO reply without them had
    // left them in place.
    Read(R"({"challengeInfo":{"challeng_rank_award":[]}})", LOGIN);
    EXPECT_EQ(std::tuple(net.HEART_BEAT_INTVAL, net.LOGOUT_TIME_INTVAL, net.NOTICE_TIME_INTVAL),
              std::tuple(30, 60, 20));
    EXPECT_EQ(ChallengeManager::Instance().challengeRankAwardList.size(), 1u);
    EXPECT_TRUE(GoodsListManage::Instance().TrainGoods.empty());
}

TEST_F(Reader, RemoteMailsGetLocalIdsOnlyWhereTheLocalServerPaysThem) {
    // The doubled braces are literal braces to fmt; only the single pair takes the id.
    const auto mail = [](int id) {
        return fmt::format(
            R"({{"id":{},"type":2,"title":"T","content":"C","award":"1|5","state":1,"sendtime":4102444800}})", id);
    };
    // A mail from the local server keeps the id it came with.
    Read(R"({"mail":[)" + mail(1) + "]}", GET_LIBAO, true);
    // Mails that come from elsewhere while the game is local are numbered from 500 on, so 2 and 3
    // become 500 and 501.
    Read(R"({"mail":[)" + mail(2) + "," + mail(3) + "]}", GET_LIBAO, false);
    // Mail 4 is complete, but the broken one beside it makes the whole reply fail, and 4 must then
    // turn up neither in the list nor at the local server.
    EXPECT_THROW(Read(R"({"mail":[)" + mail(4) + ",{}]}", GET_LIBAO, false), Error);
    // In network mode a remote mail keeps its own id and is not passed to the local server, which
    // is why only two mails are held there.
    game.main->gameModel = GAME_MODEL::NETWORK;
    Read(R"({"mail":[)" + mail(5) + "]}", GET_LIBAO, false);

    EXPECT_THAT(MailManager::Instance().mailList.Keys(), ElementsAre(1, 500, 501, 5));
    ASSERT_EQ(game.local->mails.size(), 2u);
    EXPECT_THAT(game.local->mails[0], FieldsAre(500, 2, "T", "C", "1|5", 1, 4102444800));
}

}  // namespace
}  // namespace nightreap
