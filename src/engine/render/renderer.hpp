#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Painter;

/// Base of everything that cameras draw in 3D. When the last camera loses sight of it, the components of its node
/// get `WhenUnseen`, with any back end.
class Renderer : public Component {
public:
    /// In a template: `color`, `shader`, `texture` and `renderQueue`.
    Material material;

    /// Whether some camera had it in view in the last frame.
    bool IsSeen() const { return seen_; }
    virtual Bounds WorldBounds() const = 0;
    virtual void Paint(Painter& painter) = 0;

    void Describe(Fields& field) override;
    void CopyStateFrom(const Component& other) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Stage;

    std::string textureName_;
    bool seen_ = false;
};

}  // namespace engine
