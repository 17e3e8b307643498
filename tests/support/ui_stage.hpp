#pragma once

#include "engine/ui/kit.hpp"

namespace support {

/// A widget tree to build on, and fingers to touch it with. Points are UI units from the middle of the screen.
class UiStage {
public:
    UiStage();

    engine::Node& root() const { return *root_; }

    static engine::Node& Group(engine::Node& parent, engine::Vec2 at = {});
    /// A white rectangle that takes touches.
    static engine::ui::Sprite& Box(engine::Node& parent, engine::Vec2 at, engine::Vec2 size = {100, 100});
    /// A template of the fixtures' "ui" folder.
    engine::Node& Open(const std::string& name) const;

    static engine::Vec2 OnScreen(engine::Vec2 point);
    static engine::Ref<engine::Node> HitAt(engine::Vec2 point) { return engine::ui::HitAt(OnScreen(point)); }

    /// Each runs the frames that it takes.
    static void Press(engine::Vec2 point, int finger = 1);
    static void Move(engine::Vec2 point, int finger = 1);
    static void Release(int finger = 1);
    static void Tap(engine::Vec2 point);
    /// Leaves the finger down.
    static void Drag(engine::Vec2 from, engine::Vec2 to, int frames);

private:
    engine::Ref<engine::Node> root_;
};

}  // namespace support
