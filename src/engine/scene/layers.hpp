#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One bit a layer.
using LayerMask = uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0; }

using LayerNames = std::map<std::string, int, std::less<>>;

/// Reads lines of a number and a name.
LayerNames ParseLayerNames(std::string_view text);

/// The layer of that name in content/layers.txt, or -1.
int LayerNamed(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> names);

}  // namespace engine
