/*
 * Turns the sheets surveyed under each root into one flat list of batches in drawing order. Meshes
 * are handed from one pass to the next by panel, and geometry is built again only when
 * PanelMesh::Update finds a difference, while transform, alpha and clip are set on each pass.
 * `batches_` holds bare pointers into `meshes_`, so both must be emptied and filled together.
 */
#include "engine/ui/drawing/composer.hpp"

#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/text/glyph_cache.hpp"

namespace engine::ui {
namespace {

/// The glyph cache starts afresh, and larger, when it is full. That spoils the labels built before.
constexpr int kMostAttempts = 3;

Rect ViewOf(const Camera& camera) {
    // `orthographicSize` is half the height: with size 2 and aspect 1.5 the view is 6 by 4.
    return Rect::Around(camera.Host().Position(), Vec2(camera.Aspect(), 1) * (2 * camera.orthographicSize));
}

std::optional<SoftClip> ClipInPanel(const Sheet& sheet, const Mat4& toWorld) {
    if (!sheet.clip) return std::nullopt;
    const Mat4 toPanel = glm::inverse(toWorld);
    const Rect clip = sheet.clip->Transformed(toPanel);
    // Softness is a size and not a place, so it is transformed around the origin and only its
    // extent is kept.
    return SoftClip{clip.min, clip.max, Rect::Around({}, sheet.softness).Transformed(toPanel).Size()};
}

}  // namespace

Composer::Composer() { Display::Instance().drawing.Add(this, &Composer::Compose); }

void Composer::Compose() {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const uint32_t generation = GlyphCache::Instance().Generation();
        ComposeOnce();
        // A changed generation means that labels built earlier in this pass may point at old
        // glyphs. The next pass carries the new generation in its conditions, which makes each
        // mesh build again.
        if (generation == GlyphCache::Instance().Generation()) return;
    }
}

void Composer::ComposeOnce() {
    // Meshes of panels that no longer turn up stay behind in `previous` and are freed with it.
    Meshes previous = std::exchange(meshes_, {});
    batches_.clear();
    for (const Ref<Root>& root : Root::All()) ComposeRoot(*root, previous);
}

void Composer::ComposeRoot(const Root& root, Meshes& previous) {
    const Rect view = ViewOf(*root.camera);
    const PanelMesh::Conditions conditions{DrawnPixelsPerUnit(), GlyphCache::Instance().Generation()};
    // The size of one pixel in the world: a root scale of 0.01 at 2 pixels a unit gives 0.005.
    const float pixel = root.Host().WorldScale().y / conditions.pixelsPerUnit;

    for (const Sheet& sheet : Survey(root)) {
        PanelMesh& mesh = meshes_[sheet.panel] = std::move(previous[sheet.panel]);
        if (mesh.Update(sheet, view, conditions)) ++buildCount_;

        Mat4 toWorld = sheet.panel->Host().WorldMatrix();
        // Puts the panel's origin on a whole pixel and leaves its depth alone: with pixels of
        // 0.005, x = 0.0123 becomes 0.010.
        toWorld[3] = Vec4(glm::round(Vec2(toWorld[3]) / pixel) * pixel, toWorld[3].z, 1);
        for (const std::unique_ptr<Batch>& batch : mesh.batches()) {
            batch->transform = toWorld;
            batch->alpha = sheet.alpha;
            batch->visible = !IsClear(sheet.alpha);
            batch->clip = ClipInPanel(sheet, toWorld);
            batch->camera = root.camera;
            batch->layer = root.Host().Layer();
            batch->order = static_cast<int>(batches_.size());
            batches_.push_back(batch.get());
        }
    }
}

}  // namespace engine::ui
