#include "engine/display/surface.hpp"

#include <gtest/gtest.h>

#include "engine/display/display.hpp"

namespace engine {
namespace {

TEST(WindowSize, IsTheDesignSizeOrTheLargestOfItsShapeThatTheDesktopHasRoomFor) {
    const struct {
        glm::ivec2 area, window;
    } cases[] = {
        {{1920, 1080}, {1280, 720}},                                                          // room to spare
        {{1280, 720}, {1280, 720}},  {{1366, 738}, {1280, 720}},                              // under a panel
        {{1024, 768}, {1024, 576}},  {{1024, 740}, {1024, 576}}, {{1280, 690}, {1216, 684}},  // too low: narrower too
        {{800, 600}, {800, 450}},    {{1000, 562}, {992, 558}},                               // the shape stays exact
        {{10, 5}, {16, 9}},  // no room at all: the smallest of its shape
    };
    for (const auto& [area, window] : cases) {
        EXPECT_EQ(WindowSizeWithin(area, Display::kDesignSize), window) << area.x << "x" << area.y;
    }
}

}  // namespace
}  // namespace engine
