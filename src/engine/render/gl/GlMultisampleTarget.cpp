/*
 * Gives a pass colour and depth buffers with several samples a pixel, then resolves the colour
 * into an ordinary framebuffer. Bind comes first, with the picture's size, and ResolveTo after the
 * drawing.
 */
#include "engine/render/gl/GlMultisampleTarget.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

namespace {

constexpr int Samples = 4;

// Attaches to whichever framebuffer is bound, so Create binds its own beforehand.
Object Attach(GLenum attachment, GLenum format, Vector2Int size)
{
    Object buffer(Object::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

} // namespace

bool MultisampleTarget::Bind(Vector2Int size)
{
    // The framebuffer also reads as absent after a change of context, which makes all three
    // objects anew.
    if (!_framebuffer || size != _size)
        Create(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    return _complete;
}

void MultisampleTarget::Create(Vector2Int size)
{
    _size = size;
    _framebuffer = Object(Object::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    _color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    _depth = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void MultisampleTarget::ResolveTo(unsigned framebuffer) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // OpenGL ES can't scale or shift while it resolves samples, so both rectangles are the same.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine::Gl
