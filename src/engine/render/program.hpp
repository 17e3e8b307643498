#pragma once

#include <array>

#include "engine/core/maths.hpp"
#include "engine/render/gpu_name.hpp"

namespace engine {

/// The engine's one shader, compiled with only the features that a draw needs.
class Program {
public:
    enum Feature : unsigned {
        kLit = 1,
        kTextured = 2,
        /// The texture holds light, not colour.
        kLightMapped = 4,
        kFogged = 8,
        kClipped = 16,
        kPremultipliedColors = 32,
        kPremultipliedTexture = 64,
        /// The texture is a copy of the screen, to be written back with its edges smoothed.
        kSmoothing = 128,
    };

    enum class Uniform {
        Model,
        ViewProjection,
        Tint,
        Cover,
        ToEye,
        ToSun,
        Sun,
        Sky,
        Ground,
        Rim,
        Lamps,
        Fog,
        FogRange,
        Vignette,
        ClipRect,
        ClipSharpness,
        Count,
    };

    /// Makes it the current program, compiling it on first use. Throws when the driver refuses it.
    void Use(unsigned features);

    /// A uniform that these features do not need is ignored.
    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, Vec2 value) const;
    void Set(Uniform uniform, Vec3 value) const;
    void Set(Uniform uniform, Vec4 value) const;
    void Set(Uniform uniform, const Mat4& value) const;

private:
    void Build(unsigned features);
    int Location(Uniform uniform) const { return locations_[size_t(uniform)]; }

    GpuName program_;
    std::array<int, size_t(Uniform::Count)> locations_{};
};

}  // namespace engine
