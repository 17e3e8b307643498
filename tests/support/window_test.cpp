/*
 * Runs HUD windows over the shipped tables and lets a test feed them replies, read them and tap
 * them by node path. At throws when a path finds nothing, while IsShown and CanTap answer false,
 * so absence can be tested too.
 */
#include "support/window_test.hpp"

#include <cstdlib>

#include "engine/display/display.hpp"
#include "engine/scene/loop.hpp"
#include "hud/core/floating/flow_font_tips.hpp"
#include "hud/core/game_hud.hpp"
#include "net/net_manager.hpp"
#include "support/tables.hpp"
#include "support/ui_stage.hpp"

namespace support {

using namespace nightreap;

WindowTest::WindowTest() {
    LoadShippedTables();
    Socket<Hud>::Plug(Make<GameHud>());
}

void WindowTest::Play(float seconds) { engine::Loop::RunFor(seconds); }

// Raises the receive event directly, so the subscribers hear a reply that no request preceded.
void WindowTest::Deliver(int cmd, Shared<BaseCommand> reply) { NetManager::Instance().OnReceiveServerData(cmd, reply); }

Node& WindowTest::At(std::string_view path) {
    const Ref<Node> node = Node::FindInScene(path);
    if (!node) throw Error("No active node has the path {}", path);
    return *node;
}

bool WindowTest::IsShown(std::string_view path) {
    const Ref<Node> node = Node::FindInScene(path);
    return node && ui::IsShown(node);
}

std::string WindowTest::Text(std::string_view path) { return ui::TextOf(At(path)); }

std::string WindowTest::Tip() {
    const Ref<FlowFontTips> tip = FontTipsManager::Instance().tipsCls;
    return tip && ui::IsShown(tip) ? tip->Host().GetInTree<ui::Label>()->text() : "";
}

bool WindowTest::CanTap(std::string_view path) {
    const Ref<Node> node = Node::FindInScene(path);
    const std::optional<Vec2> point = node ? ui::ScreenPointOf(node) : std::nullopt;
    // A node that another widget covers does not count, since the touch would go to that one.
    return point && ui::HitAt(*point) == node;
}

void WindowTest::Tap(std::string_view path) {
    const Vec2 point = ui::ScreenPointOf(At(path)).value();
    const Ref<Node> hit = ui::HitAt(point);
    // On failure this leaves only Tap, and the test itself goes on.
    ASSERT_TRUE(hit == &At(path)) << "A touch on " << path << " goes to " << (hit ? hit->Path() : "nothing");
    // Undoes UiStage::OnScreen, because UiStage::Tap expects UI units and converts them back to
    // pixels.
    UiStage::Tap((point - engine::ScreenSize() / 2.f) / ui::PixelsPerUnit());
}

void WindowTest::Shot(const std::string& name) {
    // Without the variable no picture is taken.
    if (const char* folder = std::getenv("NIGHTREAP_SHOTS")) {
        engine::Display::Instance().SaveScreenshot(fmt::format("{}/{}.png", folder, name));
    }
}

}  // namespace support
