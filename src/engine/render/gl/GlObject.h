#pragma once

namespace Engine::Gl {

/// Owns one OpenGL name. It reads as absent once the context that it was made in has gone.
class Object {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Object() = default;
    /// Needs a current context.
    explicit Object(Kind kind);
    Object(Object&& other) noexcept;
    Object& operator=(Object other) noexcept;
    ~Object();

    unsigned Name() const { return _name; }
    explicit operator bool() const;

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    int _contextId = 0;
};

} // namespace Engine::Gl
