/*
 * Checks the framework's smaller helpers: the byte buffer, delays, the pool, the saved records,
 * the log and the fitting to screens. The record tests carry the most weight. They use FileFault
 * to make a chosen file operation fail, and then look at the files, the logged errors and the
 * notices meant for the player. Errors, notices and the last failed save are shared by the whole
 * program, so the tests take them out to keep one step from showing up in the next.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <set>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/log/log_manager.hpp"
#include "framework/log/player_notices.hpp"
#include "framework/runtime/delay_manager.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"
#include "framework/runtime/stack_pool.hpp"
#include "framework/screen/adaptation_manager.hpp"
#include "framework/screen/screen_behaviours.hpp"
#include "framework/store/data_base_loader.hpp"
#include "framework/store/db_manager.hpp"
#include "framework/utils/byte_buffer.hpp"
#include "support/engine_test.hpp"
#include "support/ui_stage.hpp"

namespace Loomkit {
namespace {

using engine::Loop;
using engine::canvas::RectTransform;
using testing::HasSubstr;

TEST(ByteBuffer, IsBigEndianKeepsTextsBackwardsAndRefusesToReadPastItsEnd) {
    ByteBuffer written;
    written.WriteInt(-2);
    written.WriteFloat(1);
    written.WriteString("abc");
    // The parts are fffffffe for -2, 3f800000 for 1.0, the length 00000003, and then 63 62 61,
    // which is "cba".
    EXPECT_EQ(engine::ToHex(written.ToBytes()), "fffffffe3f80000000000003636261");

    ByteBuffer read(written.ToBytes());
    EXPECT_EQ(read.ReadInt(), -2);
    EXPECT_EQ(read.ReadFloat(), 1);
    EXPECT_EQ(read.ReadString(), "abc");
    EXPECT_THROW(read.ReadByte(), Error);
    // Read from the start, the first four bytes are the -2, which is then taken as the text's
    // length.
    EXPECT_THROW(ByteBuffer(written.ToBytes()).ReadString(), Error) << "a negative length";
}

TEST(DelayManager, ACallbackMayStopTheOthersAndWhatItStartsWaitsForTheNextPass) {
    DelayManager& delays = DelayManager::Instance();
    std::string calls;
    const auto first = [&] {
        // Both delays fall due in the same pass, so stopping them here must also keep the second
        // from running later in that pass.
        calls += "first,";
        delays.StopAll();
        // These get the ids of the two that have just been stopped.
        delays.Start([&] { calls += "third,"; }, 0);
        delays.Start([&] { calls += "fourth"; }, 0);
    };
    delays.Start(first, 1);
    delays.Start([&] { calls += "second,"; }, 1);

    // Each step makes one pass by hand. The first is due at 1 s, so it runs in the step that
    // reaches 1.1 s. The two new delays of 0 s wait for the third step, although they are due at
    // once.
    for (const auto& [seconds, expected] : {std::pair{0.9f, ""}, {0.2f, "first,"}, {0.1f, "first,third,fourth"}}) {
        Loop::RunFor(seconds);
        FrameRefreshManager::Instance().RunUpdate();
        EXPECT_EQ(calls, expected);
    }
}

TEST(StackPool, NeverKeepsMoreThanItsCapacity) {
    // The pool starts out stocked with one item. Spawn(false) gives nothing once it is empty,
    // Spawn(true) makes a new item, and Recycle refuses what goes beyond the capacity of one.
    StackPool<int> pool(1);
    const Shared<int> stocked = pool.Spawn(false);
    EXPECT_FALSE(pool.Spawn(false));
    const Shared<int> extra = pool.Spawn(true);
    EXPECT_TRUE(pool.Recycle(stocked));
    EXPECT_FALSE(pool.Recycle(extra));
    EXPECT_EQ(pool.Spawn(false), stocked);
}

TEST(DBManager, PutsAUsersFoldersInTheirOwnAndSyncsBothIntoIt) {
    const std::string home = engine::PersistentDataPath() + "/ada";
    std::vector<std::string> failures;
    // Each round starts without the folder and lets the next file operation fail, until the number
    // exceeds the operations that Start makes. That last round runs undisturbed, so the checks
    // below see a complete result.
    for (int operation = 1;; ++operation) {
        engine::DeleteFolder(home);
        const engine::FileFault fault(operation);
        try {
            DBManager::Instance().Start("ada");
        } catch (const Error& error) {
            failures.emplace_back(error.what());
        }
        if (!fault.Happened()) break;
    }
    EXPECT_EQ(DBManager::Instance().DBFolder(), home + "/DB/");
    EXPECT_EQ(DBManager::Instance().DBCacheFolder(), home + "/DBCache/");
    EXPECT_TRUE(engine::FolderExists(home + "/DB") && engine::FolderExists(home + "/DBCache"));
    // Two failures name the home folder itself, one for each of the two folders made in it.
    EXPECT_EQ(std::ranges::count(failures, "Cannot sync " + home + ": No space left on device"), 2);
}

TEST(DBDictionary, KeepsWhatWasSavedAndStartsAfreshBesideADamagedFile) {
    using Scores = DBDictionary<std::string, int>;
    Scores scores("scores.db");
    scores.Update("saved", 3, true);
    // Without the last argument set, the value stays in memory, so a second dictionary reading the
    // file does not find it.
    scores.Update("unsaved", 4, false);
    EXPECT_THAT(Scores("scores.db").DataBase().Keys(), testing::ElementsAre("saved"));

    const std::string path = engine::PersistentDataPath() + "/DB/scores.db";
    engine::WriteFile(path, "\xff");
    Scores fresh("scores.db");
    EXPECT_EQ(fresh.GetValueByKey("saved"), 0);
    EXPECT_TRUE(support::TakeError("Load DB <" + path + "> Error : "));
    fresh.SaveData();
    EXPECT_EQ(engine::ReadFile(path + ".damaged"), "\xff");
    // The fresh record has no entries and saves as an empty file, while the damaged bytes live on
    // beside it.
    EXPECT_EQ(engine::ReadFile(path), "");

    engine::WriteFile(path, "\xfe");
    {
        // The one failing operation falls on setting the damaged file aside. The record must then
        // not be saved at all, since saving would overwrite the only copy.
        const engine::FileFault fault(1);
        Scores("scores.db").Update("lost", 1, true);
        EXPECT_TRUE(support::TakeError("It will not be saved"));
    }
    const auto notices = PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(notices.size(), 1) << "the player hears that the record is not kept";
    EXPECT_EQ(notices[0].textKey, "RECORD_NOT_SET_ASIDE");
    EXPECT_EQ(notices[0].name, path);
    EXPECT_EQ(notices[0].reason, "No space left on device");
    EXPECT_EQ(engine::ReadFile(path), "\xfe") << "what could not be kept is never replaced";
    Scores("scores.db").SaveData();
    support::TakeErrors();
    // The name ".damaged" is already taken by the first file, so the next one gets a number.
    EXPECT_EQ(engine::ReadFile(path + ".damaged2"), "\xfe") << "an older damaged file stays too";
}

TEST(DBDictionary, ARecordIsCountedAsUnsavedOnlyUntilItSavesAgain) {
    using Scores = DBDictionary<std::string, int>;
    Scores first("first.db");
    Scores second("second.db");
    const auto saveBothOnAFullDisk = [&] {
        // From the first operation on everything fails, as on a full disk, until the fault goes
        // out of scope at the end of the lambda.
        const engine::FileFault fullDisk(1, engine::FileFault::Lasting::FromThenOn);
        first.Update("lost", 1, true);
        second.Update("lost", 1, true);
    };
    saveBothOnAFullDisk();
    EXPECT_EQ(support::TakeErrors().size(), 2);
    // This save succeeds and clears only the first record, so the failure still to be taken is the
    // second one's. It names the record itself, while the notice names the copy that was refused.
    first.SaveData();
    const std::optional<FailedSave> failed = DataBaseFile::TakeFailedSave();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, engine::PersistentDataPath() + "/DB/second.db");
    EXPECT_EQ(failed->reason, "No space left on device");
    const auto notices = PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(notices.size(), 1) << "the game closes once, for the first";
    EXPECT_EQ(notices[0].textKey, "RECORD_NOT_SAVED_DISK_FULL");
    EXPECT_EQ(notices[0].name, engine::PersistentDataPath() + "/DBCache/first.db") << "the copy that was refused";

    // After a new failure both records save again, in the other order, and no failure may remain.
    saveBothOnAFullDisk();
    support::TakeErrors();
    second.SaveData();
    first.SaveData();
    EXPECT_FALSE(DataBaseFile::TakeFailedSave());
    PlayerNotices::Instance().TakeAll();
}

TEST(DBDictionary, AFailedSaveThroughALinkNamesTheFileThatTheLinkLeadsTo) {
    using Scores = DBDictionary<std::string, int>;
    const std::string link = engine::PersistentDataPath() + "/DB/scores.db";
    const std::string target = engine::PersistentDataPath() + "/synced/scores.db";
    Scores("scores.db").Update("saved", 1, true);
    engine::CreateFolder(engine::PersistentDataPath() + "/synced");
    // The file must move away before a link can take its name. The link's relative path counts
    // from the DB folder that holds it.
    engine::MoveFile(link, target);
    ASSERT_EQ(symlink("../synced/scores.db", link.c_str()), 0);
    Scores scores("scores.db");
    // The record is written to the game's own folder first, and then through the link; each operation fails in turn.
    std::set<std::string> named;
    for (int operation = 1;; ++operation) {
        const engine::FileFault fault(operation);
        // The value changes with each round, so the record differs every time. Notices and the
        // failed save are taken out per round so that none carries over.
        scores.Update("saved", operation, true);
        for (const PlayerNotice& notice : PlayerNotices::Instance().TakeAll()) named.insert(notice.name);
        DataBaseFile::TakeFailedSave();
        if (!fault.Happened()) break;
    }
    support::TakeErrors();
    const std::string cache = engine::PersistentDataPath() + "/DBCache/scores.db";
    EXPECT_THAT(named, testing::Contains(target)) << "a refusal where the link leads names the file there";
    EXPECT_THAT(named, testing::Contains(cache)) << "and one in the game's own folder the copy there";
    // No other name may turn up; the folder is allowed because an operation on it can fail as
    // well.
    EXPECT_THAT(named, testing::IsSubsetOf({link, target, cache, engine::FolderOf(cache)}));
}

TEST(DBDictionary, LeavesAFileThatCouldNotBeReadAndSaysSo) {
    using Scores = DBDictionary<std::string, int>;
    const std::string path = engine::PersistentDataPath() + "/DB/scores.db";
    // Writing a file below this path turns the path itself into a folder, which exists but cannot
    // be read as a file.
    engine::WriteFile(path + "/kept", "mine");
    Scores scores("scores.db");
    EXPECT_TRUE(support::TakeError("Load DB <" + path + "> Error : Cannot read " + path));
    scores.Update("unsaved", 4, true);
    EXPECT_EQ(engine::ReadFile(path + "/kept"), "mine");
    // An unreadable record is not a damaged one: it is not set aside, and the update above must
    // not replace it.
    EXPECT_FALSE(engine::FileExists(path + ".damaged") || engine::FolderExists(path + ".damaged"));
    const auto notices = PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].textKey, "RECORD_UNREADABLE");
    EXPECT_EQ(notices[0].name, path);
    EXPECT_EQ(notices[0].reason, "Is a directory");
}

TEST(DBDictionary, ClearsWhatAKilledSaveWasStillWriting) {
    using Scores = DBDictionary<std::string, int>;
    const std::string path = engine::PersistentDataPath() + "/DB/scores.db";
    const std::string cache = engine::PersistentDataPath() + "/DBCache/scores.db";
    Scores("scores.db").Update("saved", 3, true);
    // A save that was killed leaves a half-written ".new" file in both folders. Loading must
    // remove these and still take the value from the whole file.
    engine::WriteFile(path + ".new", "half");
    engine::WriteFile(cache + ".new", "half");
    EXPECT_EQ(Scores("scores.db").GetValueByKey("saved"), 3);
    EXPECT_FALSE(engine::FileExists(path + ".new") || engine::FileExists(cache + ".new"));
}

TEST(FrameworkLog, WritesErrorsToTheFileOfTheDayUntilItIsStopped) {
    LogManager::Instance().Start(Make<LogWriter>(), false, true);
    DebugPrint::Log("chatter");
    DebugPrint::LogError("trouble");
    LogManager::Instance().Stop();
    DebugPrint::LogError("afterwards");
    support::TakeErrors();
    // Only what is logged as an error between Start and Stop is kept. The file is named after the
    // day, so the test relies on a fixed clock.
    EXPECT_THAT(engine::ReadFile(engine::PersistentDataPath() + "/Log/2026-03-10.txt"),
                AllOf(HasSubstr("trouble"), Not(HasSubstr("chatter")), Not(HasSubstr("afterwards"))));
}

TEST(Adaptation, OneSideGrowsSoThatBackdropsCoverAndEffectsShrinkOnANarrowScreen) {
    const struct {
        Vec2 screen, adapted;
        // 2400x1080 is 1.5 times 720 high, so the width grows to 1600. 1024x768 is 0.8 times 1280
        // wide, so the height grows to 960. The backdrop is a square of the longer side, and the
        // effect shrinks by 720 / 960 = 0.75 only on the narrow screen.
        float backdrop, effect;
    } screens[] = {{{2400, 1080}, {1600, 720}, 1600, 1}, {{1024, 768}, {1280, 960}, 1280, 0.75f}};
    for (const auto& each : screens) {
        AdaptationManager::SetScreen(1280, 720, each.screen.x, each.screen.y);
        Node& backdrop = Node::Create();
        const RectTransform& rect = *(backdrop.Add<FullRectBehaviour>().Rect = backdrop.Add<RectTransform>());
        Node& effect = Node::Create();
        effect.Add<engine::ParticleSystem>();
        effect.Add<UIParticleScale>();
        // The behaviours need frames to size the backdrop and scale the effect, so SetScreen has
        // to come before this.
        Loop::RunFor(0.1f);

        EXPECT_LT(glm::distance(AdaptationManager::RealSize(), each.adapted), 0.01f);
        EXPECT_LT(glm::distance(rect.sizeDelta, Vec2(each.backdrop)), 0.01f);
        EXPECT_NEAR(effect.LocalScale().x, each.effect, 0.001f);
    }
}

TEST(HoleMask, CatchesTouchesOnlyAroundItsRectangle) {
    const support::UiStage stage;
    Node& hole = stage.Group(stage.root());
    hole.Add<RectTransform>();
    hole.Add<HoleMask>();
    // The cover lies over the hole as its child. At the centre the mask lets the touch through,
    // while 200 units out, beyond the rectangle, the cover catches it.
    const Node& cover = stage.Box(hole, {}, {600, 600}).Host();
    Loop::RunFor(0.1f);
    EXPECT_FALSE(stage.HitAt({0, 0}));
    EXPECT_EQ(stage.HitAt({200, 0}), &cover);
}

}  // namespace
}  // namespace Loomkit
