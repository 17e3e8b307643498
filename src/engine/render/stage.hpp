#pragma once

#include <vector>

#include "engine/core/single.hpp"
#include "engine/render/level_lights.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class BlobShadow;
class Renderer;

/// Everything that is there to be drawn, and the order in which cameras draw it. Each thing signs itself in while it
/// is running.
class Stage : public Object, public Single<Stage> {
public:
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<BlobShadow*> shadows;
    std::vector<Batch*> batches;
    LevelLights lights;

    Stage();

    /// Draws all cameras into the current context, whose surface has that many pixels.
    void Draw(glm::ivec2 surfaceSize);
    const DrawCounts& LastCounts() const { return painter_.counts; }

private:
    void DrawThrough(const Camera& camera);
    void NoteWhatIsSeen();

    Painter painter_;
};

}  // namespace engine
