#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that cameras draw into. Its pixels live on the device, start transparent, and come out with their
/// colours multiplied by their alpha.
class RenderTexture final : public Texture {
public:
    /// `depthBits` of 0 leaves out the depth and stencil buffer.
    RenderTexture(int width, int height, int depthBits = 24, TextureOptions options = {});

    static RenderTexturePtr Create(int width, int height, int depthBits = 24, TextureOptions options = {});
    /// A pooled target, which may hold an earlier picture.
    static RenderTexturePtr GetTemporary(int width, int height, int depthBits = 0, TextureOptions options = {});
    static void ReleaseTemporary(RenderTexturePtr target);

    int DepthBits() const { return _depthBits; }
    void Clear(Color color = Colors::Clear);
    /// A copy in main memory; transparent while nothing was drawn.
    TexturePtr ReadBack();
    /// Frees the device's memory, and with it the picture. The target can still be used.
    void Release();

    void Bind(int mipLimit) override;
    /// For the drawing code: makes it the one that is drawn to and read from, and names its framebuffer.
    unsigned BindAsTarget();

private:
    void CreateFramebuffer();

    int _depthBits;
    bool _mipsStale = false;
    Gl::Object _framebuffer;
    Gl::Object _depth;
};

} // namespace Engine
