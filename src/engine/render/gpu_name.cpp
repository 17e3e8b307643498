/*
 * Creates and deletes OpenGL objects, using a weak pointer to the context's `life` to tell whether
 * a name still means anything.
 */
#include "engine/render/gpu_name.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gpu_context.hpp"

namespace engine {

// Drops the object held here and takes none from the other side, so two owners never delete the
// same name.
GpuName& GpuName::operator=(const GpuName&) {
    Release();
    return *this;
}

GpuName::~GpuName() { Release(); }

bool GpuName::Create(Kind kind) {
    if (!context_.expired()) return false;
    // Remembered because each kind has its own delete call.
    kind_ = kind;
    context_ = GpuContext::Instance().life;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
    return true;
}

void GpuName::Release() {
    // Once the context is gone its objects are too, and the same number may name another object in
    // a new context.
    if (context_.expired()) return;
    context_.reset();
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

}  // namespace engine
