#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/render/texture.hpp"

namespace engine {

/// `Lit` is solid: sun, ambient light, lamps, rim and fog. `Unlit` is blended by alpha; `Additive` only brightens.
enum class Shader { Lit, Unlit, Additive };
constexpr auto NamesOf(Shader) { return std::array{"lit", "unlit", "additive"}; }

constexpr std::string_view kShaderExtension = ".shader";

std::optional<Shader> ShaderNamed(std::string_view name);
/// The shader that the built-in resource at a path such as "Shader/RoleShader" stands for.
std::optional<Shader> LoadShader(std::string_view path);

constexpr int kOpaqueQueue = 2000;
constexpr int kTransparentQueue = 3000;

/// How one renderer is drawn. Each has its own, so a change touches no other.
struct Material {
    /// Multiplies the vertex colours and the texture.
    Color color;
    Shader shader = Shader::Lit;
    Shared<Texture> texture;
    /// Lower queues are drawn first; 0 takes the shader's own.
    int renderQueue = 0;

    int Queue() const {
        return renderQueue != 0 ? renderQueue : shader == Shader::Lit ? kOpaqueQueue : kTransparentQueue;
    }
};

}  // namespace engine
