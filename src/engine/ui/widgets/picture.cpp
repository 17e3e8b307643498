/*
 * Draws one texture across a widget's rectangle, loaded by path on creation or handed over later.
 */
#include "engine/ui/widgets/picture.hpp"

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/drawing/shape.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Picture);

void Picture::Draw(Shape& shape) const {
    if (!texture_) return;
    Rect place = LocalRect();
    if (keepShape_) {
        const Vec2 own(texture_->Width(), texture_->Height());
        // The smaller ratio wins: a 100 by 50 texture in a 60 by 60 rectangle is scaled by 0.6 to
        // 60 by 30 and centred.
        place = Rect::Around(place.Center(), own * std::min(width() / own.x, height() / own.y));
    }
    shape.texture = texture_;
    shape.Add(place, {{0, 1}, {1, 0}}, color.WithAlpha(1));
}

void Picture::Describe(Fields& field) {
    Widget::Describe(field);
    field("texture", path_, "texture");
    field("keepShape", keepShape_);
}

// A texture given by SetTexture has no path, so the described fields alone would not carry it
// over.
void Picture::CopyStateFrom(const Component& source) { texture_ = static_cast<const Picture&>(source).texture_; }

void Picture::SetTexture(Shared<Texture> texture) {
    // Otherwise the old path would still be described beside the new texture.
    path_.clear();
    Change(texture_, texture);
}

void Picture::WhenCreated() {
    if (!path_.empty()) {
        texture_ = Texture::Load(path_);
        if (!texture_) LogOnce(LogLevel::Error, fmt::format("There is no texture \"{}\"", path_));
    }
    Widget::WhenCreated();
}

}  // namespace engine::ui
