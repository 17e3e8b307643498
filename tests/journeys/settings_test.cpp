/*
 * Works the settings window by taps and checks what outlasts a restart, what is said when a save
 * fails, and what a phone adds to the window. Whether sound is on is judged by counting the audio
 * sources in play, not by the buttons alone. The disk and the result of a share are switched in
 * the middle of a test, so the order of the steps there carries the meaning.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/io/paths.hpp"
#include "engine/services/stand_ins.hpp"
#include "journeys/progress_journey.hpp"
#include "support/full_disk.hpp"

namespace nightreap {
namespace {

class Settings : public ProgressJourney {
protected:
    // Searches the whole tree under each root, so a source counts wherever it hangs; a playing one
    // adds 1.
    static int SoundsPlaying() {
        int playing = 0;
        for (const Ref<Node>& root : Node::Roots()) {
            for (const auto& source : root->GetAllInTree<engine::AudioSource>()) playing += source->IsPlaying();
        }
        return playing;
    }

    void OpenSettings() {
        Tap("MainInfoWindow/btnSetting");
        Wait(1);
    }

    void Share() {
        Tap("btnMore");
        Wait(1);
    }
};

TEST_F(Settings, MusicAndSoundStayOffAfterARestart) {
    support::StageSave();
    GoHome();
    OpenSettings();
    Snap("desktop");
    // This one source is the music: at the end, with music back on and sound still off, the count
    // is 1 again.
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_FALSE(IsShown("btnMore"));
    Tap("SettingWindow/btnBGMusic");
    Tap("SettingWindow/btnMusic");
    EXPECT_EQ(SoundsPlaying(), 0);

    Quit();
    GoHome();
    Visit("shadai01");
    EXPECT_EQ(SoundsPlaying(), 0);
    OpenSettings();
    // The label names what a tap would do: ON shows while the music is off, OFF once it plays.
    EXPECT_TRUE(IsShown("btnBGMusic/ON") && IsShown("btnMusic/ON"));
    Tap("SettingWindow/btnBGMusic");
    EXPECT_TRUE(IsShown("btnBGMusic/OFF"));

    Quit();
    GoHome();
    EXPECT_EQ(SoundsPlaying(), 1);
}

TEST_F(Settings, OnAFullDiskTheyAreSaidToBeUnsavedOnceUntilTheyHaveBeenSaved) {
    support::StageSave();
    GoHome();
    OpenSettings();
    // Optional, so that the disk can be filled with emplace() and freed with reset() as the test
    // goes on.
    std::optional<support::FullDisk> fullDisk;
    fullDisk.emplace();
    ExpectError("The settings were not saved");
    Tap("SettingWindow/btnBGMusic");
    Await("AlertWin");
    EXPECT_THAT(Text("AlertWin/Messsage"),
                testing::AllOf(testing::HasSubstr("Your settings could not be saved, because the disk is full: " +
                                                  engine::PersistentDataPath() + "/settings.json could not be written"),
                               testing::HasSubstr("Free some space")));
    Wait(1);
    // Free just for the snapshot. No setting is changed meanwhile, so the failed save is still the
    // latest one when the disk fills again.
    fullDisk.reset();
    Snap("full-disk");
    fullDisk.emplace();
    Tap("AlertWin/OkBtn");
    AwaitGone("AlertWin");

    // Not said again while no save has succeeded, but again after one.
    Tap("SettingWindow/btnMusic");
    Wait(1);
    EXPECT_FALSE(IsShown("AlertWin"));
    fullDisk.reset();
    // This save succeeds, which is what lets the next failure raise the alert again.
    Tap("SettingWindow/btnBGMusic");
    Wait(1);
    EXPECT_FALSE(IsShown("AlertWin"));
    fullDisk.emplace();
    Tap("SettingWindow/btnMusic");
    Await("AlertWin");
    fullDisk.reset();
    Tap("AlertWin/OkBtn");
    AwaitGone("AlertWin");
}

TEST_F(Settings, APhoneOpensTheLegalPagesAndPaysForOneShareADay) {
    constexpr int kTicket = 10006;
    support::StageSave();
    platform = engine::RuntimePlatform::Android;
    GoHome();
    // The listener holds its own copy of the pointer, so the list lives as long as the listener
    // may be called.
    const auto pages = Make<std::vector<std::string>>();
    engine::Device::Instance().urlOpened.Add([pages](const std::string& url) { pages->push_back(url); });
    OpenSettings();
    Snap("phone");
    Tap("btnPrivate");
    Tap("btnUser");
    EXPECT_THAT(*pages, testing::ElementsAre(testing::HasSubstr("privacy"), testing::HasSubstr("terms")));

    const int tickets = Held(kTicket);
    const auto social = engine::Sdks::Instance().social.As<engine::StandInSocial>();
    // A cancelled share must neither pay nor use up the day's reward, which the next share still
    // earns.
    social->result.cancelled = true;
    Share();
    EXPECT_EQ(Held(kTicket), tickets);
    social->result.cancelled = false;
    Share();
    Share();
    Tap("SettingWindow/closeBtn");
    OpenSettings();
    Share();
    // The cancelled share and the three completed ones all reached the service, yet the tickets
    // rose by 5 once: neither a repeat nor reopening the window pays again.
    EXPECT_EQ(social->sharedLinks.size(), 4);
    EXPECT_EQ(Held(kTicket), tickets + 5);

    Tap("SettingWindow/closeBtn");
    MoveWallClock(24 * 3600);
    OpenSettings();
    Share();
    // A day later one more share pays 5 again, which makes 10 over the start.
    EXPECT_EQ(Held(kTicket), tickets + 10);
}

}  // namespace
}  // namespace nightreap
