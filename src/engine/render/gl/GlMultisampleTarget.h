#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// Where a camera with anti-aliasing draws before its picture is copied to its real target.
class MultisampleTarget {
public:
    /// False where the device can't make one.
    bool Bind(Vector2Int size);
    void ResolveTo(unsigned framebuffer) const;

private:
    void Create(Vector2Int size);

    Vector2Int _size{0, 0};
    bool _complete = false;
    Object _framebuffer;
    Object _color;
    Object _depth;
};

} // namespace Engine::Gl
