/*
 * Ties an OpenGL name to the number of the context it was made in. The bool conversion compares
 * that number with the current one, and the destructor relies on it to delete only names that
 * still belong to the open context.
 */
#include "engine/render/gl/GlObject.h"

#include "engine/core/Exceptions.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Engine::Gl {

Object::Object(Kind kind) : _kind(kind), _contextId(Context::CurrentId())
{
    if (_contextId == 0)
        throw InvalidOperationException("There is no graphics context.");
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

Object::Object(Object&& other) noexcept
    : _kind(other._kind), _name(std::exchange(other._name, 0)), _contextId(other._contextId)
{}

Object& Object::operator=(Object other) noexcept
{
    // The parameter leaves with the old name, and its destructor deletes it.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_contextId, other._contextId);
    return *this;
}

Object::~Object()
{
    // A later context may have given the same number to another object, which deleting a stale
    // name would destroy.
    if (!*this)
        return;
    switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}

Object::operator bool() const
{
    return _name != 0 && _contextId == Context::CurrentId();
}

} // namespace Engine::Gl
