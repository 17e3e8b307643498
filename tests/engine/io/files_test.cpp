/*
 * Tests how files are written, listed and locked, and the settings that are built on them. The
 * central promise is that a write leaves the whole old file or the whole new one, which is tried
 * by making one file operation after another fail. Further tests carry that promise through
 * symbolic links, file modes and owners, and folders shared between users. Those about other users
 * need root, and do the player's part in a child process. The settings tests restart the engine to
 * see what has really reached the disk.
 */
#include "engine/io/files.hpp"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/data/json.hpp"
#include "engine/io/file_error.hpp"
#include "engine/io/instance_lock.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/resources.hpp"
#include "engine/io/settings.hpp"
#include "engine/scene/loop.hpp"
#include "support/engine_test.hpp"
#include "support/file_attributes.hpp"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

std::string SettingsPath() { return PersistentDataPath() + "/settings.json"; }

TEST(SafeWrite, LeavesTheOldFileOrTheNewOneWhateverFails) {
    const std::string folder = support::TestFolder() + "/safe", path = folder + "/save";
    // The count lives outside the loop so that it can be checked at the end: if the hook stopped
    // counting, the loop would leave in its first round and prove nothing.
    int operation = 1;
    for (;; ++operation) {
        WriteFile(path, "old");
        // Makes the file operation of this number fail. Each round moves the failure one step
        // further, until a write finishes before its turn comes.
        const FileFault fault(operation);
        try {
            WriteFile(path, "the new one");
            EXPECT_EQ(ReadFile(path), "the new one");
        } catch (const FileError& error) {
            // The file in the making is no name that the player knows.
            EXPECT_THAT(error.path, testing::AnyOf(path, folder));
            EXPECT_EQ(error.kind, FileError::Kind::DiskFull);
            // The new text is allowed here too, since a step may fail after the new file has taken
            // its place.
            EXPECT_THAT(ReadFile(path), testing::AnyOf("old", "the new one"));
        }
        EXPECT_THAT(ListFiles(folder), testing::ElementsAre("save"));
        if (!fault.Happened()) break;
    }
    EXPECT_GT(operation, 5);
}

TEST(Folders, ListTheirNamesWhateverStandsThere) {
    const std::string folder = support::TestFolder() + "/names/";
    WriteFile(folder + "file", "");
    WriteFile(folder + "folder/inside", "");
    // The link leads nowhere, so it counts as a name but not as a file. ListFiles goes into
    // folders instead of naming them.
    symlink("nowhere", (folder + "link").c_str());
    EXPECT_THAT(ListNames(folder), testing::ElementsAre("file", "folder", "link"));
    EXPECT_THAT(ListFiles(folder), testing::ElementsAre("file", "folder/inside"));
    // A missing folder gives an empty list and no error.
    EXPECT_THAT(ListNames(folder + "missing"), testing::IsEmpty());
}

/// What a link leads to, or nothing when the name is no link.
std::string LinkOf(const std::string& path) {
    // With an error code the call does not throw, and for a name that is no link it returns an
    // empty path.
    std::error_code isNoLink;
    return std::filesystem::read_symlink(path, isNoLink).string();
}

TEST(SafeWrite, ThroughALinkTheLinkStaysAndItsTargetTakesTheWholeOldFileOrTheWholeNewOne) {
    const std::string top = support::TestFolder() + "/links", here = top + "/here/", there = top + "/there/";
    WriteFile(there + "file", "");
    CreateFolder(here + "sub");
    // The first ".." is taken from where the linked folder really lies, as the system takes it.
    ASSERT_EQ(symlink(there.c_str(), (here + "sub/linked").c_str()), 0);
    // The last link tells the two ways of reading ".." apart. Followed step by step, "sub/linked"
    // is the folder "there", its parent is the top folder, and "there/file" is found. Shortened as
    // mere text, the path would become "sub/there/file", which does not exist.
    const struct {
        std::string name;
        std::string link;
    } cases[] = {{"relative", "../there/file"},
                 {"absolute", there + "file"},
                 {"chain", "relative"},
                 {"through a linked folder", "sub/linked/../there/file"}};
    for (const auto& [name, link] : cases) ASSERT_EQ(symlink(link.c_str(), (here + name).c_str()), 0);
    for (const auto& [name, link] : cases) {
        SCOPED_TRACE(name);
        for (int operation = 1;; ++operation) {
            // The old text goes through the link as well, so the next line also proves that the
            // link leads to the target.
            WriteFile(here + name, "old");
            ASSERT_EQ(ReadFile(there + "file"), "old");
            const FileFault fault(operation);
            try {
                WriteFile(here + name, "the new one");
                EXPECT_EQ(ReadFile(there + "file"), "the new one");
            } catch (const FileError& error) {
                EXPECT_EQ(error.kind, FileError::Kind::DiskFull);
                EXPECT_THAT(ReadFile(there + "file"), testing::AnyOf("old", "the new one"));
                EXPECT_EQ(error.path, there + "file") << "what refused lies where the link leads";
            }
            // The link must still hold the very text it was made with. A write that replaced the
            // link by a file would give an empty string here.
            EXPECT_EQ(LinkOf(here + name), link);
            EXPECT_THAT(ListFiles(there), testing::ElementsAre("file"));
            if (!fault.Happened()) break;
        }
    }
    // The link to the folder under "sub" adds no entry, so the listing does not follow linked
    // folders, while links to files are listed.
    EXPECT_THAT(ListFiles(here), testing::ElementsAre("absolute", "chain", "relative", "through a linked folder"));
}

TEST(SafeWrite, LeavesALinkToNothingOrALoopAsItIs) {
    const std::string folder = support::TestFolder() + "/dangling/";
    CreateFolder(folder);
    ASSERT_EQ(symlink("gone", (folder + "to nothing").c_str()), 0);
    ASSERT_EQ(symlink("loop", (folder + "loop").c_str()), 0);
    // The two kinds differ: a target that is missing has a kind of its own, whereas a link that
    // leads back to itself falls under Other.
    for (const auto& [name, kind] :
         {std::pair("to nothing", FileError::Kind::LinkToNothing), std::pair("loop", FileError::Kind::Other)}) {
        SCOPED_TRACE(name);
        try {
            WriteFile(folder + name, "new");
            // Reached only when the write did not throw, which the checks in the handler would
            // otherwise miss.
            ADD_FAILURE() << "no failure";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path, folder + name);
            EXPECT_EQ(error.kind, kind);
        }
    }
    EXPECT_EQ(LinkOf(folder + "to nothing"), "gone");
    EXPECT_EQ(LinkOf(folder + "loop"), "loop");
    // Writing through the link must not create the file it points to either.
    EXPECT_FALSE(NameExists(folder + "gone"));
    EXPECT_THAT(ListFiles(folder), IsEmpty());
}

using Attributes = support::FileAttributes;
using support::AttributesOf;

TEST(SafeWrite, AFileWrittenAgainKeepsItsModeOwnerAndGroupThroughALinkToo) {
    const std::string folder = support::TestFolder() + "/modes/", file = folder + "there/file";
    WriteFile(file, "");
    ASSERT_EQ(symlink("there/file", (folder + "link").c_str()), 0);
    // Only root may give a file to another user.
    const bool isRoot = geteuid() == 0;
    // As root, the test picks ids other than root's own, so a file that was made anew without
    // being handed over would be noticed. Other users can only use their own.
    const uid_t owner = isRoot ? 4321 : geteuid();
    const gid_t group = isRoot ? 5432 : getegid();
    for (const char* name : {"there/file", "link"}) {
        // The last three modes add the set-user, set-group and sticky bits, which are easily lost
        // when a file is made anew.
        for (const mode_t mode : {0600, 0640, 0664, 04750, 02640, 01644}) {
            SCOPED_TRACE(fmt::format("{} {:o}", name, mode));
            // In this order, since a change of owner clears the set-user and set-group bits.
            ASSERT_EQ(chown(file.c_str(), owner, group), 0);
            ASSERT_EQ(chmod(file.c_str(), mode), 0);
            // OwnerOnly is asked for, but the mode of the existing file wins: 0664 stays 0664.
            WriteFile(folder + name, "new", FileAccess::OwnerOnly);
            EXPECT_EQ(ReadFile(file), "new");
            EXPECT_EQ(AttributesOf(file), (Attributes{mode, owner, group}));
        }
    }
    // A file that is to take its place later, and the copy of a damaged one behind a link.
    WriteFileLike(file + ".next", "next", folder + "link");
    EXPECT_EQ(AttributesOf(file + ".next"), AttributesOf(file));
    EXPECT_EQ(AttributesOf(SetFileAside(folder + "link")), AttributesOf(file));
}

constexpr uid_t kPlayer = 65534;
constexpr gid_t kPlayersGroup = 65534, kPlayersOtherGroup = 4242;

/// Runs the body in a child process that is the player, an ordinary user in two groups, as root can make it.
testing::AssertionResult AsThePlayer(const std::function<void()>& body) {
    const pid_t player = fork();
    if (player == 0) {
        // Status 1 means that the child could not become the player, and 2 that the body threw.
        int outcome = 1;
        // The user must change last, since without root's rights the groups can no longer be set.
        if (setgroups(1, &kPlayersOtherGroup) == 0 && setgid(kPlayersGroup) == 0 && setuid(kPlayer) == 0) {
            try {
                body();
                outcome = 0;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                outcome = 2;
            }
        }
        // Leaves without returning into the test runner, which would otherwise go on with the
        // remaining tests in the child too.
        _exit(outcome);
    }
    int status = -1;
    if (waitpid(player, &status, 0) != player) return testing::AssertionFailure() << "the player did not end";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
    // This is the raw status from waitpid, not the exit code: on Linux an exit with 2 reads as
    // 512.
    return testing::AssertionFailure() << "the player's exit status " << status;
}

TEST(SafeWrite, AsAPlayerAFileKeepsEveryModeBitAndIsOursWhereWeMayNotGiveItsOwnerOrGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make files of several owners and be the player after";
    constexpr gid_t kNotThePlayersGroup = 4343;
    const std::string folder = support::TestFolder() + "/others/";
    CreateFolder(folder);
    // The player may replace any file of the folder, as the system sees it.
    ASSERT_EQ(chmod(support::TestFolder().c_str(), 0711), 0);
    // Replacing a file takes write permission on its folder, not on the file, so here the player
    // can replace even root's file of mode 0640.
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    // "left" is what the player finds and "written" what must stand there afterwards. The mode
    // stays in full, the owner becomes the player, and the group stays if the player belongs to
    // it. So mode 0664 of user 0 and group 4242 keeps mode and group and changes its owner to
    // 65534, while group 4343 gives way to the player's own.
    const struct {
        std::string name;
        Attributes left, written;
    } cases[] = {
        // The system clears the set-user and set-group bits of a file that anyone but root writes to.
        {"the player's set-user", {04750, kPlayer, kPlayersGroup}, {04750, kPlayer, kPlayersGroup}},
        {"the player's readable set-user", {04644, kPlayer, kPlayersGroup}, {04644, kPlayer, kPlayersGroup}},
        {"set-group", {02750, kPlayer, kPlayersGroup}, {02750, kPlayer, kPlayersGroup}},
        {"set-group of another group of the player's",
         {06770, kPlayer, kPlayersOtherGroup},
         {06770, kPlayer, kPlayersOtherGroup}},
        // As a run with sudo leaves them.
        {"root's", {0640, 0, 0}, {0640, kPlayer, kPlayersGroup}},
        {"root's set-user", {04750, 0, 0}, {04750, kPlayer, kPlayersGroup}},
        {"with root's group", {0600, kPlayer, 0}, {0600, kPlayer, kPlayersGroup}},
        {"set-group of a group not the player's",
         {02750, kPlayer, kNotThePlayersGroup},
         {02750, kPlayer, kPlayersGroup}},
        {"with a group of the player's", {0664, 0, kPlayersOtherGroup}, {0664, kPlayer, kPlayersOtherGroup}},
    };
    for (const auto& [name, left, written] : cases) {
        // Each case gets two files, one to be replaced by WriteFile and one by the two steps of a
        // save pass.
        for (const std::string& file : {folder + name, folder + name + " table"}) {
            WriteFile(file, "old");
            ASSERT_EQ(chown(file.c_str(), left.owner, left.group), 0);
            ASSERT_EQ(chmod(file.c_str(), left.mode), 0);
        }
    }
    EXPECT_TRUE(AsThePlayer([&] {
        for (const auto& each : cases) {
            WriteFile(folder + each.name, "new");
            // A save pass: the next text beside the table, made like it, then put in its place.
            const std::string table = folder + each.name + " table";
            // The attributes must be right on the new file already, because the move puts that
            // file in place as it is.
            WriteFileLike(table + ".next", "new", table);
            MoveFile(table + ".next", table);
        }
    }));
    // The checks run in the parent, which as root can read the files whatever their modes.
    for (const auto& [name, left, written] : cases) {
        for (const std::string& file : {folder + name, folder + name + " table"}) {
            SCOPED_TRACE(file);
            EXPECT_EQ(ReadFile(file), "new");
            EXPECT_EQ(AttributesOf(file), written);
        }
    }
    EXPECT_EQ(ListFiles(folder).size(), 2 * std::size(cases)) << "nothing is left beside them";
}

TEST(SafeWrite, AsAPlayerAFileOfAnotherUserInASharedStickyFolderIsLeftAsItIsAndTheFailureSaysWhy) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make files of several owners and be the player after";
    const std::string folder = support::TestFolder() + "/sticky/", roots = folder + "root's";
    WriteFile(roots, "old");
    WriteFile(folder + "the player's", "old");
    ASSERT_EQ(chown((folder + "the player's").c_str(), kPlayer, kPlayersGroup), 0);
    // Anyone may write to the file itself, so its mode cannot be the reason for the refusal.
    ASSERT_EQ(chmod(roots.c_str(), 0666), 0);
    ASSERT_EQ(chmod(support::TestFolder().c_str(), 0711), 0);
    // In a folder with the sticky bit, a file can be replaced only by its owner, the folder's
    // owner or root. The player's own file shows that the folder does allow other writes.
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    EXPECT_TRUE(AsThePlayer([&] {
        WriteFile(folder + "the player's", "new");
        try {
            WriteFile(roots, "new");
        } catch (const FileError& error) {
            // Returning here is the success. Another failure is thrown on, and a write that went
            // through ends in the error below, so both reach the parent as status 2.
            if (error.kind == FileError::Kind::StickyFolder && error.path == roots) return;
            throw;
        }
        throw std::runtime_error("root's file was replaced");
    }));
    EXPECT_EQ(ReadFile(roots), "old");
    EXPECT_EQ(ReadFile(folder + "the player's"), "new");
    EXPECT_THAT(ListFiles(folder), testing::ElementsAre("root's", "the player's")) << "nothing is left beside them";
}

TEST(FileFailures, SayWhetherTheFileWasReadOrChangedAndWhatStoodInItsPlace) {
    using Operation = FileError::Operation;
    const std::string folder = support::TestFolder() + "/failures/";
    WriteFile(folder + "folder/in the way", "");
    WriteFile(folder + "locked", "");
    // An ordinary open for reading waits until a pipe has a writer. None ever comes here, so
    // ReadFile must refuse the pipe without waiting.
    mkfifo((folder + "pipe").c_str(), 0644);
    // These two fail as the file is opened, for root too, where the read-fault hook would speak first.
    symlink("loop", (folder + "loop").c_str());
    // Mode bits do not keep root from reading, so the refusal comes from a hook that answers with
    // EACCES.
    const ReadFault locked(folder + "locked", EACCES);
    // "locked" is a file, so "locked/below" asks for something beneath a file. That fails for
    // reading and for creating alike, and the error names the whole path asked for.
    const struct {
        std::function<void()> fail;
        std::string path;
        Operation operation;
        FileError::Kind kind;
    } cases[] = {
        {[&] { ReadFile(folder + "folder"); }, folder + "folder", Operation::Read, FileError::Kind::FolderInPlace},
        {[&] { ReadFile(folder + "locked"); }, folder + "locked", Operation::Read, FileError::Kind::NoPermission},
        {[&] { ReadFile(folder + "pipe"); }, folder + "pipe", Operation::Read, FileError::Kind::Other},
        {[&] { ReadFile(folder + "loop"); }, folder + "loop", Operation::Read, FileError::Kind::Other},
        {[&] { ReadFile(folder + "locked/below"); }, folder + "locked/below", Operation::Read, FileError::Kind::Other},
        {[&] { WriteFile(folder + "folder", "x"); }, folder + "folder", Operation::Change,
         FileError::Kind::FolderInPlace},
        {[&] { CreateFolder(folder + "locked/below"); }, folder + "locked/below", Operation::Change,
         FileError::Kind::Other},
    };
    for (const auto& [fail, path, operation, kind] : cases) {
        SCOPED_TRACE(path);
        try {
            fail();
            ADD_FAILURE() << "no failure";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path, path);
            EXPECT_EQ(error.operation, operation);
            EXPECT_EQ(error.kind, kind);
        }
    }
}

TEST(SafeWrite, SyncsTheFolderThatHoldsEachFolderItMakes) {
    const std::string top = support::TestFolder();
    std::vector<std::string> failures;
    for (int operation = 1;; ++operation) {
        // Both folders must be missing again in each round, or later rounds would have no folder
        // to make and the steps would shift.
        DeleteFolder(top + "/a");
        const FileFault fault(operation);
        try {
            WriteFile(top + "/a/b/save", "new");
        } catch (const Error& error) {
            failures.emplace_back(error.what());
        }
        if (!fault.Happened()) break;
    }
    // The first four failures belong to the two folders. At least one more must follow from
    // writing the file itself, which also ensures that resize below cuts the list and does not pad
    // it.
    ASSERT_GT(failures.size(), 4u);
    failures.resize(4);
    // Each new folder is followed by a sync of its parent before the next is made, since a
    // folder's name is recorded in its parent.
    EXPECT_THAT(failures, testing::ElementsAre(testing::StartsWith("Cannot create the folder " + top + "/a:"),
                                               testing::StartsWith("Cannot sync " + top + ":"),
                                               testing::StartsWith("Cannot create the folder " + top + "/a/b:"),
                                               testing::StartsWith("Cannot sync " + top + "/a:")));
    // The last round met no fault, so its file is complete.
    EXPECT_EQ(ReadFile(top + "/a/b/save"), "new");
}

TEST(Settings, AreWrittenAtTheEndOfTheFrameForTheOwnerAlone) {
    // The id is asked for before the restart, to compare it with the one that comes back from the
    // disk.
    const std::string device = settings::DeviceId();
    settings::SetInt("volume", 3);
    Loop::RunFrame(0.02f);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(SettingsPath()).permissions(), perms::owner_read | perms::owner_write);

    settings::SetString("name", "枪");
    // No frame has run since the name was set, so the restart itself has to save it.
    support::RestartEngine();
    EXPECT_EQ(settings::GetInt("volume"), 3);
    EXPECT_EQ(settings::GetString("name"), "枪");
    // The value is there but is no number, so the fallback is returned.
    EXPECT_EQ(settings::GetInt("name", 7), 7);
    EXPECT_EQ(settings::DeviceId(), device);
}

TEST(Settings, ADamagedFileIsSetAsideAndReported) {
    // The closing brace is missing, as in a file that was cut short.
    WriteFile(SettingsPath(), "{\"volume\": 3");
    EXPECT_FALSE(settings::Has("volume"));
    EXPECT_TRUE(support::TakeError("settings.json"));
    // The damaged text is kept byte for byte under another name, so nothing of it is lost when
    // settings are saved again.
    EXPECT_EQ(ReadFile(SettingsPath() + ".damaged"), "{\"volume\": 3");
}

TEST(Settings, WhatAKilledSaveLeftIsRemovedAtStartUnlessAnotherCopyHoldsTheFile) {
    settings::SetInt("volume", 3);
    settings::Save();
    const std::string unfinished = SettingsPath() + std::string(kUnfinishedSuffix);
    // The leftover is valid JSON with a value of its own, so a start that took it for the settings
    // would give 4 instead of 3.
    WriteFile(unfinished, R"({"volume": 4})");
    support::RestartEngine();
    // Called straight after the restart, before any setting is read, so the leftover has not been
    // removed yet.
    settings::LeaveFileAlone();
    EXPECT_TRUE(FileExists(unfinished)) << "the other copy may be writing it";
    support::RestartEngine();
    EXPECT_EQ(settings::GetInt("volume"), 3);
    EXPECT_FALSE(FileExists(unfinished));
    EXPECT_EQ(ReadFile(SettingsPath()).find('4'), std::string::npos);
}

TEST(Settings, ALinkIsReadAndWrittenThroughAndStaysALink) {
    const std::string target = support::TestFolder() + "/synced/settings.json", link = "../synced/settings.json";
    WriteFile(target, R"({"volume": 3})");
    // The link is relative to the folder it lies in: from "nightreap", "../synced" is the folder
    // beside it. Another data path would make it lead elsewhere.
    ASSERT_EQ(PersistentDataPath(), support::TestFolder() + "/nightreap") << "the relative link counts on it";
    CreateFolder(PersistentDataPath());
    ASSERT_EQ(symlink(link.c_str(), SettingsPath().c_str()), 0);
    // What a killed save was writing lies beside the file that it would have replaced.
    WriteFile(target + std::string(kUnfinishedSuffix), "half");
    support::RestartEngine();
    EXPECT_EQ(settings::GetInt("volume"), 3);
    EXPECT_FALSE(FileExists(target + std::string(kUnfinishedSuffix)));
    settings::SetInt("volume", 4);
    Loop::RunFrame(0.02f);
    EXPECT_EQ(LinkOf(SettingsPath()), link);
    EXPECT_EQ(Json::Parse(ReadFile(target)).Get("volume").ToInt(), 4);
    EXPECT_THAT(ListFiles(support::TestFolder() + "/synced"), testing::ElementsAre("settings.json"));

    {
        // The folder of the file that the link leads to refuses the write.
        const FileFault fullDisk(1);
        settings::SetInt("volume", 7);
        settings::Save();
    }
    EXPECT_TRUE(support::TakeError("The settings were not saved"));
    const std::optional<FileError> failure = settings::TakeSaveFailure();
    EXPECT_EQ(failure ? failure->path : "", target) << "the box names the file that refused, not the link";
    // The value is still in memory and this save succeeds. An unsaved change would otherwise be
    // written by the restart, over the damaged text placed below.
    settings::Save();

    WriteFile(target, "{damaged");
    support::RestartEngine();
    EXPECT_FALSE(settings::Has("volume"));
    EXPECT_TRUE(support::TakeError("settings.json"));
    settings::SetInt("volume", 5);
    settings::Save();
    // The damaged copy lies beside the link, unlike the unfinished save, which lay beside the
    // target.
    EXPECT_EQ(ReadFile(SettingsPath() + ".damaged"), "{damaged");
    EXPECT_EQ(LinkOf(SettingsPath()), link);
    EXPECT_EQ(Json::Parse(ReadFile(target)).Get("volume").ToInt(), 5);
}

TEST(Settings, AFailedSaveIsToldOnceUntilASaveHasSucceeded) {
    const auto saveOnAFullDisk = [](int volume) {
        // From the first operation on all of them fail, until the lambda returns and the fault
        // ends.
        const FileFault fullDisk(1, FileFault::Lasting::FromThenOn);
        settings::SetInt("volume", volume);
        settings::Save();
    };
    // Starts from a save that succeeded, so the first failure is one that must be told.
    settings::SetInt("volume", 0);
    settings::Save();
    saveOnAFullDisk(1);
    saveOnAFullDisk(2);
    EXPECT_TRUE(support::TakeError("The settings were not saved"));
    const std::optional<FileError> failure = settings::TakeSaveFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FileError::Kind::DiskFull);
    EXPECT_EQ(failure->path, SettingsPath());
    // Two saves have failed, but the first call took the only report.
    EXPECT_FALSE(settings::TakeSaveFailure()) << "the second failure is told as well";

    settings::SetInt("volume", 3);
    // A success in between makes the next failure news again.
    settings::Save();
    saveOnAFullDisk(4);
    EXPECT_TRUE(support::TakeError("The settings were not saved"));
    EXPECT_TRUE(settings::TakeSaveFailure()) << "a failure after a success is not told";
}

TEST(InstanceLock, KeepsASecondCopyOffTheFolder) {
    // Takes the lock and gives it back at once, so a call shows whether the folder is free.
    const auto lock = [] { const InstanceLock held(PersistentDataPath()); };
    {
        // Both locks belong to one process, so the lock must hold between two objects and not just
        // between two processes.
        const InstanceLock first(PersistentDataPath());
        EXPECT_THAT(lock, testing::ThrowsMessage<Error>(HasSubstr(PersistentDataPath())));
    }
    // The first lock ended with its block, and the folder can be locked again.
    EXPECT_NO_THROW(lock());
}

TEST(Resources, APathCannotLeaveTheirFolder) {
    // The same call with a plain name succeeds, so the refusals below are due to their paths: one
    // climbs out with "..", the other is a full path to another folder.
    EXPECT_TRUE(resources::Read("version", ".txt"));
    EXPECT_FALSE(resources::Read("../streaming/files", ".txt"));
    EXPECT_FALSE(resources::Read(StreamingAssetsPath() + "/files", ".txt"));
}

}  // namespace
}  // namespace engine
