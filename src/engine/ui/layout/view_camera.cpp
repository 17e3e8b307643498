#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/layout/anchor.hpp"
#include "engine/ui/root.hpp"

namespace engine::ui {

/// Has its node's orthographic camera show the whole view, which grows taller on a narrow screen.
class ViewCamera final : public ViewFitted {
    void Fit(Vec2 view) override { Get<Camera>()->orthographicSize = view.y / kViewHeight; }
};

REGISTER_COMPONENT(ViewCamera);

}  // namespace engine::ui
