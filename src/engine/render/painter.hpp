#pragma once

#include <map>

#include "engine/render/batch.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/light_map.hpp"
#include "engine/render/program.hpp"
#include "engine/render/sprite_sheet.hpp"

namespace engine {

struct DrawCounts {
    int calls = 0;
    int triangles = 0;
};

/// Turns what renderers and batches ask for into OpenGL calls, one camera at a time.
class Painter {
public:
    /// Of the frame being drawn, or the last one.
    DrawCounts counts;

    /// The map must stand until the frame is drawn.
    void BeginFrame(glm::ivec2 surfaceSize, const LightMap& lightMap);
    void BeginCamera(const Camera& camera, const Atmosphere& atmosphere);
    void EndCamera();

    const Frustum& View() const { return frustum_; }
    /// The camera's right, up and forward.
    const glm::mat3& Axes() const { return axes_; }

    void DrawMesh(const Mesh& mesh, const Mat4& transform, const Material& material);
    /// Draws a mesh's triangles over other vertices, which are in world space, lit as at `place`.
    void DrawDeformed(const Mesh& mesh, std::span<const MeshVertex> vertices, Vec3 place, const Material& material);
    void DrawScenery(const GpuGeometry& geometry, bool isGround);
    void DrawBatch(const Batch& batch, const GpuGeometry& geometry);
    void CoverView(Color color);
    /// Softens the stair steps in what the screen shows so far, unless it is multisampled.
    void SmoothEdges();

    /// Sprites that follow one another share a draw call. `right` and `up` reach from the centre to the edges.
    void AddSprite(SpriteShape shape, Vec3 center, Vec3 right, Vec3 up, Color color, Shader shader);
    /// One corner of a sprite of any form; four make a quad.
    void AddSpriteCorner(Vec3 position, Vec2 uv, Color color, Shader shader);

private:
    enum class Blending { Solid, SolidButFading, SeeThrough, Overlay };

    const Program& Prepare(unsigned features, Blending blending, Texture* texture);
    void DescribeView(const Program& program) const;
    void DrawShape(const GpuGeometry& geometry, const Mesh& mesh, const Mat4& transform, Vec3 place,
                   const Material& material);
    void Submit(const GpuGeometry& geometry);
    void FillView(unsigned features, Color color);
    void FlushSprites();
    void Clear() const;

    glm::ivec2 surfaceSize_;
    const LightMap* lightMap_ = nullptr;
    const Camera* camera_ = nullptr;
    Atmosphere atmosphere_;
    glm::ivec4 viewport_;
    Mat4 viewProjection_{1};
    Frustum frustum_{Mat4(1)};
    glm::mat3 axes_{1};

    std::map<unsigned, Program> programs_;
    Shared<Texture> spriteSheet_;
    std::vector<BatchVertex> sprites_;
    GpuGeometry spriteStream_, meshStream_;
    GpuName screenCopy_;
    glm::ivec2 copySize_{};
};

}  // namespace engine
