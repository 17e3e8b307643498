#pragma once

#include <memory>

namespace engine {

/// Owns one OpenGL object. It may outlive the context that made it, and then counts as not made.
class GpuName {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program };

    GpuName() = default;
    /// A copy starts with no object of its own.
    GpuName(const GpuName&) {}
    GpuName& operator=(const GpuName&);
    ~GpuName();

    /// Makes the object unless it exists, and says whether it had to. Needs a current context.
    bool Create(Kind kind);
    unsigned Get() const { return name_; }

private:
    void Release();

    Kind kind_ = Kind::Buffer;
    unsigned name_ = 0;
    std::weak_ptr<void> context_;
};

}  // namespace engine
