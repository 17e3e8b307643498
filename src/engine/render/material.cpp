/*
 * Turns a shader's written name, given directly or read from a resource, into its enumerator.
 */
#include "engine/render/material.hpp"

#include "engine/io/resources.hpp"

namespace engine {

std::optional<Shader> ShaderNamed(std::string_view name) {
    constexpr auto kNames = NamesOf(Shader{});
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    // The index is the enumerator, so `NamesOf` must keep the order of `Shader`: "additive" at 2
    // gives `Additive`.
    return static_cast<Shader>(found - kNames.begin());
}

std::optional<Shader> LoadShader(std::string_view path) {
    return ShaderNamed(resources::Read(path, kShaderExtension).value_or(""));
}

}  // namespace engine
