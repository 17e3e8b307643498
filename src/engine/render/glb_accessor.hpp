#pragma once

#include <tiny_gltf.h>

#include "engine/core/maths.hpp"

namespace engine {

/// Reads the elements of a glTF accessor of any number type, having checked that they lie inside their buffer.
class GlbAccessor {
public:
    /// Index -1 gives an accessor with no elements.
    GlbAccessor(const tinygltf::Model& file, int index);

    size_t Size() const { return count_; }
    /// Channels that the element lacks, and all of an element that does not exist, come from `fallback`.
    Vec4 At(size_t element, Vec4 fallback = {}) const;
    uint32_t IndexAt(size_t element) const { return static_cast<uint32_t>(Channel(element, 0)); }
    Mat4 MatrixAt(size_t element) const;

private:
    double Channel(size_t element, int channel) const;

    const unsigned char* bytes_ = nullptr;
    size_t count_ = 0, stride_ = 0;
    int channels_ = 0, type_ = 0;
    bool normalized_ = false;
};

}  // namespace engine
