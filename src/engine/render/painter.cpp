/*
 * Draws meshes, scenery, batches and sprites through OpenGL ES. `BeginFrame` comes first, then
 * `BeginCamera`, the draws and `EndCamera` for each camera, as the draws rely on the camera,
 * atmosphere and light map stored there. A draw sets GL state and common uniforms through
 * `Prepare`, adds its own uniforms and ends in `Submit`, which counts it. Sprites gather in a list
 * and go out together when another kind of draw or the camera's end comes, which keeps them in
 * order with the rest.
 */
#include "engine/render/painter.hpp"

#include <GLES3/gl3.h>

#include "engine/render/camera.hpp"

namespace engine {
namespace {

using Uniform = Program::Uniform;

// Clockwise from the lower left, in units of half the quad's size.
constexpr std::array<Vec2, 4> kQuadCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

Vec4 RgbaOf(const Color& color) { return {color.r, color.g, color.b, color.a}; }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// What cameras draw into a render texture is already multiplied by alpha, so the program must be
// told not to do it again.
unsigned FeaturesOf(const Texture* texture) {
    if (!texture) return 0;
    return Program::kTextured | (dynamic_cast<const RenderTexture*>(texture) ? Program::kPremultipliedTexture : 0u);
}

}  // namespace

void Painter::BeginFrame(glm::ivec2 surfaceSize, const LightMap& lightMap) {
    counts = {};
    surfaceSize_ = surfaceSize;
    // Kept as a pointer, so the light map must live until the frame's last draw.
    lightMap_ = &lightMap;
    // Expects colours multiplied by alpha. A source alpha of 0 leaves what is behind untouched and
    // adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // `glClear` obeys the depth mask, which see-through draws leave off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::BeginCamera(const Camera& camera, const Atmosphere& atmosphere) {
    camera_ = &camera;
    atmosphere_ = atmosphere;
    axes_ = glm::mat3_cast(camera.Host().Rotation());
    viewProjection_ = camera.ProjectionMatrix() * camera.ViewMatrix();
    // Taken before the flip for render targets below, so it keeps the camera's own orientation.
    frustum_ = Frustum(viewProjection_);
    // A share of (0.5, 0, 0.5, 1) on a 1280 by 720 surface gives (640, 0, 640, 720).
    viewport_ = glm::round(camera.viewport * Vec4(surfaceSize_, surfaceSize_));
    if (camera.target) {
        camera.target->BeginDrawing();
        // Textures keep their top row first, so they are drawn upside down.
        for (int column = 0; column < 4; ++column) viewProjection_[column].y *= -1;
        viewport_ = glm::round(camera.PixelRect());
        // The flip moves the rectangle too: in a target 256 high, one at y 0 and 64 high goes to
        // 256 - 0 - 64 = 192.
        viewport_.y = camera.target->Height() - viewport_.y - viewport_.w;
    }
    glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    Clear();
}

void Painter::Clear() const {
    if (camera_->clear == ClearFlags::Nothing) return;
    const Color color = camera_->clear == ClearFlags::Sky ? atmosphere_.fog : camera_->background;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    // A clear ignores the viewport and heeds the scissor alone; without it, a camera with part of
    // the view would wipe the others' parts.
    glScissor(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    Switch(GL_SCISSOR_TEST, camera_->viewport != Vec4(0, 0, 1, 1));
    glClear(GL_DEPTH_BUFFER_BIT | (camera_->clear == ClearFlags::Depth ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

// Sprites still waiting belong to this camera and must go out before its target is closed.
void Painter::EndCamera() {
    FlushSprites();
    if (camera_->target) camera_->target->EndDrawing();
}

// Sets every switch anew, so no draw depends on the one before it. The program returned is in use
// and holds neutral model, tint and cover values, which callers override afterwards.
const Program& Painter::Prepare(unsigned features, Blending blending, Texture* texture) {
    const bool solid = blending == Blending::Solid || blending == Blending::SolidButFading;
    Switch(GL_BLEND, blending != Blending::Solid);
    Switch(GL_CULL_FACE, solid);
    Switch(GL_DEPTH_TEST, blending != Blending::Overlay);
    // See-through and overlay draws leave depth alone, so they do not hide what is drawn behind
    // them later.
    glDepthMask(solid);
    // Flipping y for a render target reverses the winding of triangles. Setting this on every draw
    // also undoes the swap that `DrawShape` makes for a mirrored node.
    glFrontFace(camera_->target ? GL_CCW : GL_CW);
    if (texture) texture->Bind();

    Program& program = programs_[features];
    program.Use(features);
    program.Set(Uniform::ViewProjection, viewProjection_);
    program.Set(Uniform::Model, Mat4(1));
    program.Set(Uniform::Tint, Vec4(1));
    program.Set(Uniform::Cover, 1.f);
    if (features & Program::kFogged) DescribeView(program);
    return program;
}

void Painter::DescribeView(const Program& program) const {
    // From pixels to an offset from the centre whose squared length is the darkening.
    const float reach = std::sqrt(atmosphere_.vignette / 2);
    const Vec2 scale = 2 * reach / Vec2(viewport_.z, viewport_.w);
    program.Set(Uniform::Vignette, Vec4(scale, -Vec2(viewport_.x, viewport_.y) * scale - reach));
    program.Set(Uniform::Fog, RgbOf(atmosphere_.fog));
    program.Set(Uniform::FogRange, atmosphere_.fogRange);
}

void Painter::Submit(const GpuGeometry& geometry) {
    geometry.Draw();
    ++counts.calls;
    counts.triangles += geometry.TriangleCount();
}

void Painter::DrawMesh(const Mesh& mesh, const Mat4& transform, const Material& material) {
    // Uploaded at the first draw and again when out of date; renderers that share the mesh share
    // this copy.
    if (!mesh.geometry.IsCurrent()) mesh.geometry.Upload(mesh.vertices, mesh.indices);
    DrawShape(mesh.geometry, mesh, transform, transform[3], material);
}

void Painter::DrawDeformed(const Mesh& mesh, std::span<const MeshVertex> vertices, Vec3 place,
                           const Material& material) {
    // The indices are the mesh's own, so the vertices must keep its order and count. The stream is
    // reused by the next deformed mesh.
    meshStream_.Upload(vertices, mesh.indices);
    DrawShape(meshStream_, mesh, Mat4(1), place, material);
}

// `place` is the one point at which light is looked up for the whole shape, so a large one is lit
// evenly by lamps and shadow.
void Painter::DrawShape(const GpuGeometry& geometry, const Mesh& mesh, const Mat4& transform, Vec3 place,
                        const Material& material) {
    FlushSprites();
    Texture* texture = (material.texture ? material.texture : mesh.texture).Get();
    const bool lit = material.shader == Shader::Lit;
    // A fading solid shape still culls its back faces and writes depth, so its far side does not
    // show through.
    const Blending blending = !lit                   ? Blending::SeeThrough
                              : material.color.a < 1 ? Blending::SolidButFading
                                                     : Blending::Solid;
    const Program& program =
        Prepare(FeaturesOf(texture) | (lit ? Program::kLit | Program::kFogged : 0), blending, texture);
    program.Set(Uniform::Model, transform);
    program.Set(Uniform::Tint, RgbaOf(material.color));
    // Additive shapes cover nothing, so the blend keeps the whole background and adds to it.
    program.Set(Uniform::Cover, material.shader == Shader::Additive ? 0.f : 1.f);
    if (lit) {
        // Orthographic views do not read the light map: they get full sun and no lamps.
        const LightProbe probe = camera_->orthographic ? LightProbe{} : lightMap_->Probe(place);
        // One direction serves the whole view, the reverse of the camera's z axis, rather than one
        // for each point.
        program.Set(Uniform::ToEye, -axes_[2]);
        program.Set(Uniform::ToSun, atmosphere_.ToSun());
        program.Set(Uniform::Sun, atmosphere_.Sunlight() * probe.sunShare);
        program.Set(Uniform::Sky, RgbOf(atmosphere_.sky));
        program.Set(Uniform::Ground, RgbOf(atmosphere_.ground));
        program.Set(Uniform::Rim, RgbOf(atmosphere_.rim));
        program.Set(Uniform::Lamps, probe.lamps);
        // A mirrored node turns its triangles over.
        if (glm::determinant(glm::mat3(transform)) < 0) glFrontFace(camera_->target ? GL_CW : GL_CCW);
    }
    Submit(geometry);
}

// The model matrix stays the identity that `Prepare` sets, so the geometry must already be in
// world space.
void Painter::DrawScenery(const GpuGeometry& geometry, bool isGround) {
    FlushSprites();
    Prepare(Program::kFogged | (isGround ? Program::kLightMapped : 0u), Blending::Solid,
            isGround ? &lightMap_->Picture() : nullptr);
    Submit(geometry);
}

void Painter::DrawBatch(const Batch& batch, const GpuGeometry& geometry) {
    constexpr float kHardEdge = 0.01f;
    FlushSprites();
    Texture* texture = batch.texture.Get();
    const Program& program =
        Prepare(FeaturesOf(texture) | (batch.clip ? Program::kClipped : 0u), Blending::SeeThrough, texture);
    program.Set(Uniform::Model, batch.transform);
    program.Set(Uniform::Tint, Vec4(1, 1, 1, batch.alpha));
    if (batch.clip) {
        program.Set(Uniform::ClipRect, Vec4(batch.clip->min, batch.clip->max));
        // Softness 0.5 gives 2; softness 0 is raised to 0.01 and gives 100, which avoids a
        // division by zero.
        program.Set(Uniform::ClipSharpness, 1.f / glm::max(batch.clip->softness, kHardEdge));
    }
    Submit(geometry);
}

void Painter::CoverView(Color color) {
    FlushSprites();
    FillView(0, color);
}

// Copies the picture drawn so far and draws it back through the smoothing program. It needs a
// camera begun, since `Prepare` reads it.
void Painter::SmoothEdges() {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // Multisampling has smoothed the edges already.
    if (samples > 1) return;
    FlushSprites();
    const bool isNew = screenCopy_.Create(GpuName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, screenCopy_.Get());
    // The exchange stands first so that `copySize_` is updated even for a new texture. Storage is
    // made anew on a change of size and otherwise reused.
    if (std::exchange(copySize_, surfaceSize_) != surfaceSize_ || isNew) {
        // The default filter expects mipmaps, and without them the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, copySize_.x, copySize_.y, 0);
    } else {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, copySize_.x, copySize_.y);
    }
    // `FillView` passes no texture to `Prepare`, so the copy stays bound for the program to read.
    FillView(Program::kSmoothing, {});
}

void Painter::FillView(unsigned features, Color color) {
    std::vector<BatchVertex> corners;
    for (const Vec2& corner : kQuadCorners) corners.push_back({{corner, 0}, {}, Color32::From(color)});
    spriteStream_.Upload(corners, QuadIndices(corners.size()));
    // With an identity matrix, corners from -1 to 1 span exactly the current viewport.
    Prepare(features, Blending::Overlay, nullptr).Set(Uniform::ViewProjection, Mat4(1));
    Submit(spriteStream_);
}

// `right` and `up` reach from the centre to the edges, so a `right` of length 2 makes a sprite 4
// wide. Nothing is drawn until the next flush.
void Painter::AddSprite(SpriteShape shape, Vec3 center, Vec3 right, Vec3 up, Color color, Shader shader) {
    for (const Vec2& corner : kQuadCorners) {
        AddSpriteCorner(center + right * corner.x + up * corner.y, SpriteUv(shape, corner), color, shader);
    }
}

void Painter::AddSpriteCorner(Vec3 position, Vec2 uv, Color color, Shader shader) {
    // Alpha 0 makes a sprite add light: red at alpha 0.5 is stored as (0.5, 0, 0, 0) when additive
    // and (0.5, 0, 0, 0.5) otherwise.
    sprites_.push_back({position, uv, Color32::From(RgbOf(color) * color.a, shader == Shader::Additive ? 0 : color.a)});
}

// Other draws call this first; a new kind of draw must do so too, or sprites added earlier would
// land on top of it.
void Painter::FlushSprites() {
    if (sprites_.empty()) return;
    if (!spriteSheet_) spriteSheet_ = Make<Texture>(DrawSpriteSheet());
    spriteStream_.Upload(sprites_, QuadIndices(sprites_.size()));
    sprites_.clear();
    Prepare(Program::kTextured | Program::kPremultipliedColors, Blending::SeeThrough, spriteSheet_.Get());
    Submit(spriteStream_);
}

}  // namespace engine
