/*
 * Holds the source of one shader pair and compiles it with each feature bit turned into a 0 or 1
 * macro. The vertex stage works out light and fog depth; the fragment stage applies the texture or
 * the smoothing, then fog, then clipping. `Use` builds the program when it is new and makes it
 * current, and has to come before `Set`, since OpenGL writes uniforms to the current program.
 */
#include "engine/render/program.hpp"

#include <GLES3/gl3.h>

#include "engine/core/error.hpp"
#include "engine/render/light_map.hpp"

namespace engine {
namespace {

// The place in the list is the bit: entry 4, CLIPPED, belongs to `kClipped`, which is 1 << 4. A
// new feature needs its name at the matching place.
constexpr std::array kFeatureNames{
    "LIT",      "TEXTURED", "LIGHT_MAPPED", "FOGGED", "CLIPPED", "PREMULTIPLIED_COLORS", "PREMULTIPLIED_TEXTURE",
    "SMOOTHING"};

// In the order of `Uniform`, whose value is the index into `locations_`. The assertion below
// catches a missing name, but not two that are swapped.
constexpr std::array kUniformNames{"model",    "viewProjection", "tint", "cover", "toEye", "toSun",    "sun",
                                   "sky",      "ground",         "rim",  "lamps", "fog",   "fogRange", "vignette",
                                   "clipRect", "clipSharpness"};
static_assert(kUniformNames.size() == size_t(Program::Uniform::Count));

// Faces are flat, so light is worked out here: a software rasteriser pays dearly for every line of the other stage.
constexpr const char* kVertexStage = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform mat4 model, viewProjection;
uniform vec4 tint;
uniform float cover;
uniform vec3 toEye, toSun, sun, sky, ground, rim, lamps;
uniform vec2 fogRange;
out vec4 shade;
out vec2 texel, local;
out float mist;

vec3 Lit(vec3 base) {
    vec3 n = mat3(model) * normal;
    float squared = dot(n, n);
    n *= inversesqrt(max(squared, 1e-20));
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float glint = max(dot(n, normalize(toSun + toEye)), 0.0);
    glint *= glint;
    glint *= glint;
    vec3 light = mix(ground, sky, n.y * 0.5 + 0.5) + sun * max(dot(n, toSun), 0.0) + lamps * (n.y * 0.45 + 0.55);
    // Sun and lamps together would burn the colours out.
    vec3 brightest = sky + sun * 0.8 + lamps;
    light /= max(0.72 * max(brightest.r, max(brightest.g, brightest.b)), 1.0);
    vec3 lit = base * light + rim * edge * edge * (n.y * 0.4 + 0.6) + sun * glint * glint * 0.1;
    // A pure tint leaves some of the other colours, so that a figure under fire keeps its features. It also shines a
    // little, or red would barely show on green.
    vec3 flash = (tint.rgb - min(tint.r, min(tint.g, tint.b))) * 0.3;
    return (squared > 1e-20 ? lit : base) * mix(tint.rgb, vec3(max(tint.r, max(tint.g, tint.b))), 0.4) + flash;
}

void main() {
    gl_Position = viewProjection * (model * vec4(position, 1.0));
    float alpha = color.a * tint.a;
#if PREMULTIPLIED_COLORS
    shade = color;
#elif LIT
    shade = vec4(Lit(color.rgb) * tint.a, tint.a);
#else
    shade = vec4(color.rgb * tint.rgb * alpha, alpha * cover);
#endif
    texel = uv;
    local = position.xy;
    mist = (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x);
})";

// Colours leave premultiplied, so that one blend mode serves both covering and adding.
constexpr const char* kFragmentStage = R"(
uniform sampler2D picture;
uniform vec3 fog;
uniform vec4 vignette, clipRect;
uniform vec2 clipSharpness;
in vec4 shade;
in vec2 texel, local;
in float mist;
out vec4 result;

float Brightness(vec2 pixel) { return texelFetch(picture, ivec2(pixel), 0).g; }

// Blends a pixel that lies on an edge with its neighbours along that edge.
vec4 Smoothed(vec2 pixel) {
    vec2 size = vec2(textureSize(picture, 0)), low = max(pixel - 1.0, 0.5), high = min(pixel + 1.0, size - 0.5);
    float rising = Brightness(high) - Brightness(low);
    float falling = Brightness(vec2(high.x, low.y)) - Brightness(vec2(low.x, high.y));
    vec2 along = vec2(falling - rising, rising + falling);
    float contrast = max(abs(along.x), abs(along.y));
    if (contrast < 0.04) discard;
    along *= 0.75 / contrast;
    return 0.5 * (textureLod(picture, (pixel + along) / size, 0.0) + textureLod(picture, (pixel - along) / size, 0.0));
}

void main() {
    result = shade;
#if SMOOTHING
    result = Smoothed(gl_FragCoord.xy);
#elif LIGHT_MAPPED
    result = vec4(shade.rgb * texture(picture, texel).rgb * HEADROOM, 1.0);
#elif TEXTURED && PREMULTIPLIED_TEXTURE
    result *= texture(picture, texel);
#elif TEXTURED
    vec4 sampled = texture(picture, texel);
    result *= vec4(sampled.rgb * sampled.a, sampled.a);
#endif
#if FOGGED
    vec2 outward = gl_FragCoord.xy * vignette.xy + vignette.zw;
    result.rgb = mix(result.rgb, fog * result.a, clamp(mist, 0.0, 1.0)) * (1.0 - dot(outward, outward));
#endif
#if CLIPPED
    vec2 inside = clamp(min(local - clipRect.xy, clipRect.zw - local) * clipSharpness, 0.0, 1.0);
    result *= inside.x * inside.y;
#endif
})";

// Goes in front of either stage, because GLSL ES wants `#version` before everything else.
std::string Preamble(unsigned features) {
    // The fixed three decimals keep a point in the number. GLSL ES does not turn an integer into a
    // float, so a bare 4 would not multiply a `vec3`.
    std::string text =
        fmt::format("#version 300 es\nprecision highp float;\n#define HEADROOM {:.3f}\n", LightMap::kHeadroom);
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        // Features that are off are defined as 0 and not left out, since GLSL ES rejects an
        // undefined name in `#if`. Features of 9 give LIT 1 and FOGGED 1, and 0 for the rest.
        text += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    }
    return text;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // The null in place of lengths tells OpenGL to read the text up to its terminating zero.
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not asked for here. A stage that does not compile makes the link fail, and
    // `Build` tests that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

void Program::Use(unsigned features) {
    // `features` is read only when `Create` reports a new name. Later calls just bind what was
    // built, so one object has to stay with one set of features.
    if (program_.Create(GpuName::Kind::Program)) Build(features);
    glUseProgram(program_.Get());
}

void Program::Build(unsigned features) {
    const GLuint program = program_.Get();
    AttachStage(program, GL_VERTEX_SHADER, Preamble(features) + kVertexStage);
    AttachStage(program, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentStage);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // Zero-filled, so the message is a valid string even if the driver writes nothing. Longer
        // logs are cut to 511 characters.
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw Error("The graphics driver refused a shader: {}", reason.data());
    }
    // Locations exist only after a successful link. A uniform that the enabled features leave
    // unused gets -1, which the `glUniform` calls silently skip; that lets callers set values
    // without asking which features are on.
    for (size_t i = 0; i < kUniformNames.size(); ++i) locations_[i] = glGetUniformLocation(program, kUniformNames[i]);
}

void Program::Set(Uniform uniform, float value) const { glUniform1f(Location(uniform), value); }

// The vector overloads pass the address of `x` and rely on the other components lying right behind
// it.
void Program::Set(Uniform uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }

void Program::Set(Uniform uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void Program::Set(Uniform uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

void Program::Set(Uniform uniform, const Mat4& value) const {
    // Not transposed: the matrix is stored column by column, as OpenGL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
