#pragma once

#include <functional>

#include "engine/render/material.hpp"

namespace Loomkit {

constexpr std::string_view kMaterialSuffix = ".mat";

/// Finds the texture that a material names, among the bundles or the built-in resources.
using TextureSource = std::function<engine::Shared<engine::Texture>(std::string_view path)>;

/// Reads a JSON object with the optional members "shader" (a resource path), "color" and "texture".
engine::Shared<engine::Material> DecodeMaterial(std::string_view bytes, std::string_view origin,
                                                const TextureSource& loadTexture);

}  // namespace Loomkit
