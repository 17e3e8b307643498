/*
 * Plays a street level under an open window and checks it by its pictures. One capture is taken
 * after the zombies have walked for a while and another after the gun has been turned, and Change
 * compares them one rectangle at a time. The draw calls are read after the first capture, before
 * anything else moves.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/display/display.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"
#include "support/ui_stage.hpp"

namespace engine {
namespace {

constexpr int kMostDrawCalls = 120;

/// The share of pixels in a rectangle that differ between two pictures.
float Change(const Image& before, const Image& after, glm::ivec2 corner, glm::ivec2 size) {
    int changed = 0;
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < corner.x + size.x; ++x) changed += before.At(x, y) != after.At(x, y);
    }
    return float(changed) / float(size.x * size.y);
}

// With NIGHTREAP_SHOTS set, this makes docs/images/street.png.
TEST(Street, ThirtyZombiesWalkUnderAWindowWithATurningGunWithinTheDrawCalls) {
    Levels::LoadNow("street");
    const support::UiStage stage;
    Node& gun = *stage.Open("Showcase").FindBelow("gun");
    for (const Ref<Animator>& zombie : Node::FindInScene("zombies")->GetAllInTree<Animator>()) {
        zombie->SetBool("move", true);
        // Advancing by its own z puts zombies at different depths at different points of the walk.
        zombie->Advance(zombie->Host().Position().z);
    }
    Loop::RunFor(1.5f);
    const Image before = Display::Instance().Capture();
    EXPECT_LE(Stage::Instance().LastCounts().calls, kMostDrawCalls);
    if (const char* folder = std::getenv("NIGHTREAP_SHOTS")) {
        Display::Instance().SaveScreenshot(std::string(folder) + "/street.png");
    }

    gun.Rotate({0, 40, 0});
    Loop::RunFor(0.3f);
    const Image after = Display::Instance().Capture();
    // The rectangle holds 300 x 200 = 60000 pixels, so more than 6000 of them must differ.
    EXPECT_GT(Change(before, after, {700, 150}, {300, 200}), 0.1f) << "the crowd";
    EXPECT_GT(Change(before, after, {60, 130}, {260, 90}), 0.1f) << "the gun";
    // A single differing pixel fails this one.
    EXPECT_EQ(Change(before, after, {60, 260}, {260, 380}), 0) << "the window's text and list";
}

}  // namespace
}  // namespace engine
