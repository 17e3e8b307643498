#pragma once

/// The widget kit's classes by name, for headers that only hold a `Ref` to them. Sources include "engine/ui/kit.hpp".
namespace engine::ui {

class Anchor;
class Button;
class CenterOnChild;
class DragDropItem;
class FollowTarget;
class Label;
class Listener;
class Panel;
class Picture;
class Root;
class ScrollView;
class Slider;
class Sprite;
class Stretch;
class Table;
class TextField;
class Widget;

}  // namespace engine::ui

namespace nightreap {
namespace ui = engine::ui;
}
