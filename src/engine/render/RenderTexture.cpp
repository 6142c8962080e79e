/*
 * Manages textures that can be drawn into, creating their framebuffer the first time they become
 * the target. BindAsTarget marks the mipmaps as stale, and the next Bind for sampling rebuilds
 * them if the options ask for mipmaps. An empty framebuffer stands for "nothing drawn yet": Bind
 * then supplies a blank texture, and a transparent Clear has nothing to do. Released temporary
 * targets wait in a small shared pool for a request that matches them.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Graphics.h"
#include "engine/runtime/Runtime.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

struct TemporaryTargets {
    static constexpr std::size_t MaxIdle = 8;

    /// The longest idle first.
    std::vector<RenderTexturePtr> Idle;
};

struct BlankTexture {
    Texture Instance{1, 1};
};

// Used for new targets and for pool lookups alike; without it, a request that names another format
// would never match a pooled target.
TextureOptions InColor(TextureOptions options)
{
    options.Format = TextureFormat::Rgba32;
    return options;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureOptions options)
    : Texture(DeviceOnly{}, width, height, InColor(options)), _depthBits(depthBits)
{}

RenderTexturePtr RenderTexture::Create(int width, int height, int depthBits, TextureOptions options)
{
    return std::make_shared<RenderTexture>(width, height, depthBits, options);
}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depthBits, TextureOptions options)
{
    auto& idle = Global<TemporaryTargets>().Idle;
    const auto match = std::ranges::find_if(idle, [&](const RenderTexturePtr& target) {
        return target->Size() == Vector2(width, height) && target->_depthBits == depthBits &&
               target->Options() == InColor(options);
    });
    if (match == idle.end())
        return Create(width, height, depthBits, options);
    RenderTexturePtr target = *match;
    // Leaves the pool while it is in use, so that no second request gets the same target.
    idle.erase(match);
    return target;
}

// The caller must stop using the target, as the next matching request may draw over it. A second
// release is ignored, or two requests could be given one target. A ninth idle target pushes out
// the one that has waited longest.
void RenderTexture::ReleaseTemporary(RenderTexturePtr target)
{
    auto& idle = Global<TemporaryTargets>().Idle;
    if (!target || std::ranges::find(idle, target) != idle.end())
        return;
    idle.push_back(std::move(target));
    if (idle.size() > TemporaryTargets::MaxIdle)
        idle.erase(idle.begin());
}

void RenderTexture::Clear(Color color)
{
    // CreateFramebuffer clears to transparent anyway, so there is no need to allocate device
    // memory for this.
    const bool alreadyClear = !_framebuffer && color == Colors::Clear;
    if (alreadyClear || !Graphics::CanDraw())
        return;
    BindAsTarget();
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

TexturePtr RenderTexture::ReadBack()
{
    TexturePtr copy = Texture::Create(Width(), Height(), Options());
    copy->ReadPixels(*this);
    return copy;
}

void RenderTexture::Release()
{
    // With the framebuffer gone, the next BindAsTarget builds everything anew and transparent.
    _framebuffer = {};
    _depth = {};
    ReleaseDeviceCopy();
}

void RenderTexture::Bind(int /*mipLimit*/)
{
    if (!_framebuffer) {
        // A pass is under way, so this is no time to set up and clear another framebuffer.
        Global<BlankTexture>().Instance.Bind(0);
        return;
    }
    BindOrCreate();
    // The texture has to be bound by now, as glGenerateMipmap works on the bound one. Clearing the
    // flag spares later binds the work until the target is drawn to again.
    if (std::exchange(_mipsStale, false) && Options().MipMaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

// Call it again before drawing once the texture has been sampled: Bind resets the stale flag, and
// only this sets it.
unsigned RenderTexture::BindAsTarget()
{
    if (!_framebuffer)
        CreateFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    _mipsStale = true;
    return _framebuffer.Name();
}

void RenderTexture::CreateFramebuffer()
{
    BindOrCreate();
    _framebuffer = Gl::Object(Gl::Object::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, DeviceName(), 0);
    if (_depthBits > 0) {
        _depth = Gl::Object(Gl::Object::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
        // Any depth above 0 gets this one format, so even 16 bits asked for give 24, with 8 of
        // stencil.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
    }
    // New storage has undefined contents, and Clear and ReadBack count on it starting transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace Engine
