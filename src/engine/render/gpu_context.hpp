#pragma once

#include <memory>

#include "engine/core/single.hpp"

namespace engine {

/// Tells the owners of OpenGL objects whether the context that made them still stands.
struct GpuContext : Single<GpuContext> {
    static constexpr int kSamples = 4;

    /// Made anew with each context, and dropped before it goes.
    std::shared_ptr<void> life;
};

}  // namespace engine
