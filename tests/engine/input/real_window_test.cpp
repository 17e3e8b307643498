#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "engine/display/display.hpp"
#include "engine/scene/loop.hpp"
#include "engine/ui/touch/text_field.hpp"
#include "support/touch_log.hpp"

namespace engine {
namespace {

/// Opens the game's window on an X server of its own, exactly as large, and sends it real events with xdotool.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        server_ = popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset", "r");
        int display = 0;
        ASSERT_EQ(fscanf(server_, "%d %d", &process_, &display), 2) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        Display::Instance().Open(Backend::Window, "test");
    }

    void TearDown() override {
        Loop::Shutdown();
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        if (process_ > 0) kill(process_, SIGTERM);
        pclose(server_);
    }

    /// Events come from another process, so this runs frames until they have had their effect.
    static bool Send(const std::string& actions, const std::function<bool()>& arrived) {
        if (std::system(("xdotool " + actions).c_str()) != 0) return false;
        for (int frame = 0; frame < 1000 && !arrived(); ++frame) {
            Loop::RunFor(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return arrived();
    }

private:
    FILE* server_ = nullptr;
    pid_t process_ = 0;
};

TEST_F(RealWindow, AKeyAndTheMouseAreTwoFingersEachOnItsOwnWidget) {
    support::TouchLog log;
    const auto reads = [&](const char* text) { return [&log, text] { return log.text == text; }; };
    ASSERT_TRUE(Send("mousemove 1040 560 keydown d", [&] { return log.dragged.x > 100; })) << log.text;
    ASSERT_TRUE(Send("mousedown 1", reads("+stick+fire"))) << log.text;
    // The mouse is let go over the other finger's widget, and still belongs to its own.
    ASSERT_TRUE(Send("mousemove 240 560 mouseup 1", reads("+stick+fire-fire"))) << log.text;
    ASSERT_TRUE(Send("keydown space", reads("+stick+fire-fire+fire"))) << log.text;
    ASSERT_TRUE(Send("keyup d", reads("+stick+fire-fire+fire-stick"))) << log.text;
    ASSERT_TRUE(Send("keyup space", reads("+stick+fire-fire+fire-stick-fire!fire"))) << log.text;

    const Ref<ui::TextField> field = log.root.GetInTree<ui::TextField>();
    ASSERT_TRUE(Send("mousemove 640 160 click 1", [&] { return field->IsFocused(); }));
    EXPECT_TRUE(Send("type 'wd x'", [&] { return field->value() == "wd x"; })) << field->value();
    EXPECT_TRUE(Send("key BackSpace", [&] { return field->value() == "wd "; })) << field->value();
}

}  // namespace
}  // namespace engine
