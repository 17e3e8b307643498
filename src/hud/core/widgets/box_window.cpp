/*
 * Lays out a frame of nine sprites once, when the component is created. WhenCreated measures a
 * corner and an edge before anything is placed, because the placing steps rely on offset and
 * boder_offset. Width and Height come in through Describe, and y runs downwards as negative
 * numbers from the top left corner.
 */
#include "hud/core/widgets/box_window.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/kit.hpp"

namespace nightreap {
namespace {

/// Halves drop their remainder, which keeps the pieces on whole units.
float Half(float length) { return std::trunc(length / 2); }

}  // namespace

REGISTER_COMPONENT(BoxWindow);

void BoxWindow::WhenCreated() {
    for (const Ref<ui::Sprite>& edge : {top, bottom, left, right}) {
        edge->SetSliced(true);
        ui::Show(edge);
    }
    for (const Ref<ui::Sprite>& corner : {top_left, top_right, bottom_left, bottom_right}) ui::Show(corner);
    offset = Half(top_left->width());
    boder_offset = left->width();
    PlaceCorners();
    PlaceEdges();
    PlaceBackground();
}

void BoxWindow::PlaceCorners() {
    const float rightX = Width - offset;
    // With a corner 21 high and a Height of 100, Half gives 10 and the bottom corners sit at -90.
    const float bottomY = Half(bottom_left->height()) - Height;
    ui::Place(top_left, 0, 0);
    ui::Place(top_right, rightX, 0);
    ui::Place(bottom_left, 0, bottomY);
    ui::Place(bottom_right, rightX, bottomY);
}

void BoxWindow::PlaceEdges() {
    const float inset = 1.5f * boder_offset;
    // With a Width of 200 and an offset of 10, middle.x is 95 and the top edge is 190 wide.
    // Measured round its centre it runs from 0 to 190, which are the x positions of the left and
    // right corners.
    const Vec2 middle{Half(Width) - 0.5f * offset, -Half(Height)};
    ui::Place(top, middle.x, offset - inset);
    ui::Place(bottom, middle.x, inset - Height);
    ui::Place(left, inset - offset, middle.y);
    ui::Place(right, Width - inset, middle.y);
    for (const Ref<ui::Sprite>& edge : {top, bottom}) edge->SetWidth(Width - offset);
    for (const Ref<ui::Sprite>& edge : {left, right}) edge->SetHeight(Height - top_left->height());
}

void BoxWindow::PlaceBackground() {
    const float halfCornerHeight = Half(top_left->height());
    ui::Place(bg, boder_offset - offset, halfCornerHeight - top->height());
    bg->SetSize(Width + offset - 2 * boder_offset, Height + halfCornerHeight - 2 * top->height());
}

void BoxWindow::Describe(engine::Fields& field) {
    field("top_left", top_left);
    field("top_right", top_right);
    field("bottom_left", bottom_left);
    field("bottom_right", bottom_right);
    field("top", top);
    field("bottom", bottom);
    field("left", left);
    field("right", right);
    field("bg", bg);
    field("Width", Width);
    field("Height", Height);
}

}  // namespace nightreap
