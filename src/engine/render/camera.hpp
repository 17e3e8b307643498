#pragma once

#include <array>

#include "engine/core/shared.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

class RenderTexture;

/// What a camera wipes before it draws. `Sky` is the colour of the level's fog.
enum class ClearFlags { Sky, SolidColor, Depth, Nothing };
constexpr auto NamesOf(ClearFlags) { return std::array{"sky", "color", "depth", "nothing"}; }

/// Draws the layers of its mask, looking along its node's z. Cameras draw in rising order of `depth`. Perspective
/// ones see the level's lighting; orthographic ones, which show models inside windows, a neutral studio light.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Half the height of the view, in world units.
    float orthographicSize = 1;
    /// The vertical opening, in degrees.
    float fieldOfView = 45;
    float nearClip = 0.3f;
    float farClip = 200;
    float depth = 0;
    /// In a template: `layers: [GUI]` or `hiddenLayers: [GUI]`, by name.
    LayerMask cullingMask = kAllLayers;
    ClearFlags clear = ClearFlags::Sky;
    Color background{0, 0, 0, 1};
    /// Left, bottom, width and height as fractions of the target.
    Vec4 viewport{0, 0, 1, 1};
    /// Draws here instead of on the screen.
    Shared<RenderTexture> target;

    /// The first running camera on a node tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    /// The running cameras in drawing order.
    static std::vector<Ref<Camera>> All();
    /// The front-most camera that draws that layer on the screen.
    static Ref<Camera> ForLayer(int layer);

    bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }
    /// The viewport in the screen's (or target's) pixels: left, bottom, width, height.
    Vec4 PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Screen points are pixels from the bottom left, viewport points fractions of the view. The z of both is the
    /// distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    void Describe(Fields& field) override;
    void CopyStateFrom(const Component& other) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Half the width and height of the view at that distance.
    Vec2 HalfExtent(float distance) const;

    std::vector<std::string> layers_, hiddenLayers_;
};

}  // namespace engine
