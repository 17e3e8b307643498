#pragma once

#include <functional>

#include "battle/home/home_camera_controll.hpp"
#include "battle/home/home_scene.hpp"
#include "engine/display/display.hpp"
#include "hud/core/window_kit.hpp"
#include "support/journey.hpp"

namespace nightreap {

/// What the journeys of the home room's camera and taps share.
class HomeRoomJourney : public support::Journey {
protected:
    static float CameraX() { return HomeScene::Current()->mHomeCameraControll->Host().Position().x; }

    /// How far the camera goes under a drag across the middle of the screen, held for that long and then let go for
    /// as long again.
    float CameraGoesUnderADrag(float seconds = 1) {
        const float start = CameraX();
        {
            const Finger finger(engine::ScreenSize() / 2.0f);
            Frame();
            finger.MoveTo({300, 0});
            Wait(seconds);
        }
        Wait(seconds);
        return CameraX() - start;
    }

    /// A drag moves the camera, and the room's objects open their windows.
    void ExpectTheRoomToAnswer() {
        EXPECT_NEAR(CameraGoesUnderADrag(), 3, 0.2f);
        Visit("ditu01");
        Await("WorldMap", 1);
    }

    /// Over something that holds the room, a window comes and goes, and another stays while `uncover` takes that
    /// something away: the camera stands still until the last of them has gone.
    void ExpectTheRoomHeldUntilTheLastWindowGoes(const std::function<void()>& uncover) {
        const auto openMail = [this] {
            HomeScene::Current()->OnShowMailWin();
            return Await("MailWindow").Get<BaseWindow>();
        };
        openMail()->Close();
        AwaitGone("MailWindow");
        EXPECT_NEAR(CameraGoesUnderADrag(0.25f), 0, 0.01f) << "after a window over it has gone";
        const auto mail = openMail();
        uncover();
        EXPECT_NEAR(CameraGoesUnderADrag(0.25f), 0, 0.01f) << "under the window that is left";
        mail->Close();
        AwaitGone("MailWindow");
        ExpectTheRoomToAnswer();
    }
};

}  // namespace nightreap
