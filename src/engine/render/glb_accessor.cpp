/*
 * Turns the raw bytes of a glTF buffer into numbers, vectors and matrices. The constructor
 * resolves an accessor to a start, a stride and a count and checks the whole range once, so later
 * reads need only compare the element with the count. `At` and `MatrixAt` both go through
 * `Channel`, which picks the number type for `ReadNumber`.
 */
#include "engine/render/glb_accessor.hpp"

#include <cstring>
#include <limits>

#include "engine/core/error.hpp"

namespace engine {
namespace {

template <class Number>
double ReadNumber(const unsigned char* element, int channel, bool normalized) {
    Number number;
    // Copied byte by byte, as a number in a file may sit at an address that its type cannot be
    // read from directly.
    std::memcpy(&number, element + channel * sizeof number, sizeof number);
    // An unsigned byte of 51 becomes 51 / 255 = 0.2.
    return normalized ? double(number) / std::numeric_limits<Number>::max() : double(number);
}

}  // namespace

GlbAccessor::GlbAccessor(const tinygltf::Model& file, int index) {
    if (index < 0) return;
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    count_ = accessor.count;
    channels_ = tinygltf::GetNumComponentsInType(accessor.type);
    type_ = accessor.componentType;
    normalized_ = accessor.normalized;
    stride_ = stride;

    const size_t elementSize = size_t(channels_) * tinygltf::GetComponentSizeInBytes(type_);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Offsets and count are bounded on their own first, so that a huge one cannot wrap the sum
    // round to a small number. The last element counts without padding: 3 elements of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44 bytes.
    if (stride <= 0 || count_ == 0 || std::max({view.byteOffset, accessor.byteOffset, count_}) > buffer.size() ||
        start + (count_ - 1) * stride_ + elementSize > buffer.size()) {
        throw Error("accessor {} lies outside its buffer", index);
    }
    bytes_ = buffer.data() + start;
}

Vec4 GlbAccessor::At(size_t element, Vec4 fallback) const {
    if (element >= count_) return fallback;
    for (int i = 0; i < std::min(channels_, 4); ++i) fallback[i] = static_cast<float>(Channel(element, i));
    return fallback;
}

Mat4 GlbAccessor::MatrixAt(size_t element) const {
    Mat4 matrix(1);
    if (element >= count_ || channels_ != 16) return matrix;
    // Columns come first: number 13 goes to column 3, row 1.
    for (int i = 0; i < channels_; ++i) matrix[i / 4][i % 4] = static_cast<float>(Channel(element, i));
    return matrix;
}

double GlbAccessor::Channel(size_t element, int channel) const {
    const unsigned char* at = bytes_ + element * stride_;
    switch (type_) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(at, channel, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(at, channel, normalized_);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(at, channel, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(at, channel, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(at, channel, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(at, channel, false);
        default: throw Error("an accessor has the unknown number type {}", type_);
    }
}

}  // namespace engine
