/*
 * Picks cameras from the stage's list of running ones and converts points between world, viewport
 * and screen. The screen conversions add the pixel rectangle to the viewport ones, and those rest
 * on HalfExtent, which also sizes the orthographic projection. Layer names from a template are
 * turned into the culling mask once, when the camera is created.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/display/display.hpp"
#include "engine/render/stage.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {

LayerMask MaskOfNames(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) {
        // A misspelt layer stops with an error instead of quietly changing what is seen.
        if (LayerNamed(name) < 0) throw Error("There is no layer \"{}\"", name);
        mask |= MaskOf(LayerNamed(name));
    }
    return mask;
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : Stage::Instance().cameras) {
        if (camera->Host().HasTag("MainCamera")) return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    const auto& running = Stage::Instance().cameras;
    std::vector<Ref<Camera>> all(running.begin(), running.end());
    // The sort is stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return all;
}

Ref<Camera> Camera::ForLayer(int layer) {
    Camera* front = nullptr;
    for (Camera* camera : Stage::Instance().cameras) {
        // With equal depths the later camera wins, which matches All, where it comes last and so
        // draws on top. Cameras with their own target are left out.
        if (camera->Sees(layer) && !camera->target && (!front || camera->depth >= front->depth)) front = camera;
    }
    return front;
}

Vec4 Camera::PixelRect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : ScreenSize();
    // A viewport of {0.5, 0, 0.5, 1} on 1920 by 1080 pixels gives {960, 0, 960, 1080}.
    return viewport * Vec4(size, size);
}

float Camera::Aspect() const {
    const Vec4 rect = PixelRect();
    // An empty rectangle, such as that of a target without height, must not cause a division by
    // zero.
    return rect.z > 0 && rect.w > 0 ? rect.z / rect.w : 1;
}

// The node's scale is left out: a camera under a scaled UI root sees the same.
Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's placement: first move by the negative position, then turn back.
    // The conjugate is the inverse only for a rotation of unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(Host().Rotation())), -Host().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfExtent(float distance) const {
    // At 45 degrees and a distance of 10, half the height is 10 * tan(22.5°), about 4.14. An
    // orthographic view ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Host().Rotation()) * (point - Host().Position());
    const Vec2 half = HalfExtent(local.z);
    // In the plane of a perspective camera the view has no size to divide by. Points behind such a
    // camera come out mirrored, so check that z is positive before using x and y.
    if (half.y == 0) return {0, 0, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
    return Host().Position() + Host().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 rect = PixelRect();
    const Vec3 view = WorldToViewport(point);
    return {rect.x + view.x * rect.z, rect.y + view.y * rect.w, view.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec4 rect = PixelRect();
    return ViewportToWorld({(point.x - rect.x) / rect.z, (point.y - rect.y) / rect.w, point.z});
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // Orthographic rays all run parallel to the camera's axis; perspective ones spread from the
    // near plane towards the same pixel on the far plane.
    return {origin, orthographic ? Host().Forward() : Normalized(ScreenToWorld({point, farClip}) - origin)};
}

void Camera::Describe(Fields& field) {
    field("orthographic", orthographic);
    field("orthographicSize", orthographicSize);
    field("fieldOfView", fieldOfView);
    field("nearClip", nearClip);
    field("farClip", farClip);
    field("depth", depth);
    field("layers", layers_);
    field("hiddenLayers", hiddenLayers_);
    field("clear", clear);
    field("background", background);
    field("viewport", viewport);
}

void Camera::CopyStateFrom(const Component& other) {
    const auto& source = static_cast<const Camera&>(other);
    // Describe does not list these two. The mask cannot be rebuilt from the layer names either, as
    // WhenCreated empties them.
    cullingMask = source.cullingMask;
    target = source.target;
}

void Camera::WhenCreated() {
    // Named layers replace the mask, and hidden ones are then taken out of it, so hiding wins when
    // a layer is in both lists. With both lists empty the mask stays as it was.
    if (!layers_.empty()) cullingMask = MaskOfNames(std::exchange(layers_, {}));
    cullingMask &= ~MaskOfNames(std::exchange(hiddenLayers_, {}));
}

void Camera::WhenEnabled() { Stage::Instance().cameras.push_back(this); }

void Camera::WhenDisabled() { std::erase(Stage::Instance().cameras, this); }

}  // namespace engine
