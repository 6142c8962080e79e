/*
 * Turns each draw call into a shader variant, uniforms, render state and one indexed draw.
 * Painter::Draw picks the variant from the keywords, shadows and textures at hand, fills the
 * program's uniforms, sets the state and binds the geometry. Instanced calls then go through
 * InstanceStores, which binds a vertex array that also reads a matrix and a tint for each
 * instance. State is set afresh for each draw, and the destructor resets what would restrict a
 * later clear.
 */
#include "engine/render/gl/GlPainter.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexBuffer.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>

namespace Engine::Gl {

namespace {

constexpr PropertyId MainTex = "_MainTex";
constexpr PropertyId Tint = "_Color";
constexpr PropertyId SrcBlend = "_SrcBlend";
constexpr PropertyId DstBlend = "_DstBlend";
constexpr PropertyId ZWrite = "_ZWrite";
constexpr PropertyId ZTest = "_ZTest";
constexpr PropertyId Cull = "_Cull";
constexpr PropertyId StencilBits = "_StencilMask";

// ApplyUniform and NumbersFor answer these names themselves, before a name is looked up among the
// call's properties.
constexpr PropertyId Model = "uModel";
constexpr PropertyId ViewProjection = "uViewProjection";
constexpr PropertyId ViewDirection = "uViewDirection";
constexpr PropertyId TargetSize = "uTargetSize";
constexpr PropertyId GameTime = "uTime";
constexpr PropertyId MipBias = "uMipBias";
constexpr PropertyId SunDirection = "uSunDirection";
constexpr PropertyId SunColor = "uSunColor";
constexpr PropertyId SkyAmbient = "uSkyAmbient";
constexpr PropertyId GroundAmbient = "uGroundAmbient";
constexpr PropertyId ShadowMapId = "uShadowMap";
constexpr PropertyId WorldToShadow = "uWorldToShadow";
constexpr PropertyId ShadowTexel = "uShadowTexel";

// As in Prelude.glsl: four matrix columns, then the colour.
constexpr GLuint FirstInstanceAttribute = 7;
constexpr GLuint InstanceAttributeCount = 5;

// The layout that PointVertexArray describes to the device: matrix columns at bytes 0, 16, 32 and
// 48, the tint at 64, and 80 bytes from one instance to the next.
struct Instance {
    Matrix4x4 Transform;
    Vector4 Tint;
};

Vector4 ToVector(Color color)
{
    return {color.R, color.G, color.B, color.A};
}

void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

GLenum ToGl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    // Takes One and any value that has no case above.
    default: return GL_ONE;
    }
}

// The call's own properties win over the material's. An array is passed over, since it holds a
// value for each instance and not one for the draw. The result can be null.
const MaterialPropertyBlock::Value* FindValue(const DrawCall& call, PropertyId id)
{
    const auto* value = call.Properties ? call.Properties->Find(id) : nullptr;
    return value && value->Array.empty() ? value : call.Surface->Find(id);
}

Texture* FindTexture(const DrawCall& call, PropertyId id)
{
    if (call.MainTexture && id == MainTex)
        return call.MainTexture;
    const auto* value = FindValue(call, id);
    return value ? value->Image.get() : nullptr;
}

void ApplyBlend(const Material& material)
{
    const auto source = static_cast<BlendFactor>(material.GetInt(SrcBlend));
    const auto destination = static_cast<BlendFactor>(material.GetInt(DstBlend));
    // One and Zero together just replace the target's colour, which needs no blending.
    Switch(GL_BLEND, source != BlendFactor::One || destination != BlendFactor::Zero);
    // Alpha gathers coverage, so that a picture drawn on a clear target can itself be blended.
    glBlendFuncSeparate(ToGl(source), ToGl(destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Nested masks count their depth in the stencil buffer. A Push at depth 1 raises 1 to 2 where it
// draws, and its Pop, also at depth 1, finds the 2 and lowers it to 1 again. Other steps draw only
// where the count equals their depth and leave it alone.
void ApplyMask(const StencilMask& mask)
{
    using Step = StencilMask::Step;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, mask.Use == Step::Pop ? mask.Depth + 1 : mask.Depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, mask.Use == Step::Push ? GL_INCR : mask.Use == Step::Pop ? GL_DECR : GL_KEEP);
}

void ApplyShaderStencil(const DrawCall& call)
{
    const StencilUse use = call.Surface->GetShader().Stencil();
    const auto* value = use == StencilUse::None ? nullptr : FindValue(call, StencilBits);
    const int bits = value ? RoundToInt(value->Numbers.x) : 0;
    Switch(GL_STENCIL_TEST, bits != 0);
    if (bits == 0)
        return;
    // The bits serve as both reference and mask. A writing shader stores them; any other draws
    // unless all of them are set, so with bits 3 it draws over a stored 1 but not over a stored 3.
    glStencilFunc(use == StencilUse::Write ? GL_ALWAYS : GL_NOTEQUAL, bits, bits);
    glStencilOp(GL_KEEP, GL_KEEP, use == StencilUse::Write ? GL_REPLACE : GL_KEEP);
}

void ApplyScissor(const std::optional<Rect>& scissor)
{
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    constexpr float Limit = 2 * Texture::MaxSide;
    // Both edges are rounded before the size is taken: from 10.4 to 20.6 gives a start of 10 and a
    // size of 11, where rounding the width of 10.2 would lose a pixel. Clamping first keeps huge
    // values within an int, and a rectangle that ends before it starts gets size 0.
    const Vector2 min = glm::round(glm::clamp(scissor->Min(), 0.0f, Limit));
    const Vector2 size = glm::max(glm::round(glm::clamp(scissor->Max(), 0.0f, Limit)) - min, 0.0f);
    glScissor(RoundToInt(min.x), RoundToInt(min.y), RoundToInt(size.x), RoundToInt(size.y));
}

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

void InstanceStores::Bind(const DrawCall& call)
{
    // The first draw of a new frame starts again at store 0, which is what pairs the k-th draws of
    // two frames.
    if (std::exchange(_frame, Time::FrameCount()) != Time::FrameCount())
        _next = 0;
    if (_next == _stores.size())
        _stores.emplace_back();
    Store& store = _stores[_next++];
    // In a new context, the vertex array has gone with the buffer.
    if (!store.Buffer)
        store = {.Buffer = Object(Object::Kind::Buffer)};
    Send(store, call);
    // The vertex array refers to the instance buffer and not to its contents, so it stays right
    // when Send has just refilled that buffer.
    if (store.VertexArray && store.GeometryVersion == call.Geometry->Version())
        glBindVertexArray(store.VertexArray.Name());
    else
        PointVertexArray(store, *call.Geometry);
}

void InstanceStores::Send(Store& store, const DrawCall& call)
{
    // Version 0 means that the call gave none; its instances are then gathered and compared byte
    // by byte below.
    if (call.InstancesVersion != 0 && call.InstancesVersion == store.SentVersion)
        return;
    const auto* tints = call.Properties ? call.Properties->Find(Tint) : nullptr;
    _gathered.resize(call.Instances.size() * sizeof(Instance));
    for (std::size_t index = 0; index < call.Instances.size(); ++index) {
        // Instances beyond the end of the tint array are white: with three instances and two
        // tints, the third gets 1, 1, 1, 1.
        const bool tinted = tints && index < tints->Array.size();
        const Instance instance{call.Instances[index], tinted ? tints->Array[index] : Vector4(1)};
        std::memcpy(_gathered.data() + index * sizeof(Instance), &instance, sizeof(Instance));
    }
    // Noted even if the bytes turn out the same, so that the next call with this version returns
    // at once.
    store.SentVersion = call.InstancesVersion;
    if (_gathered == store.Sent)
        return;
    store.Sent = _gathered;
    glBindBuffer(GL_ARRAY_BUFFER, store.Buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_gathered.size()), _gathered.data(), GL_DYNAMIC_DRAW);
}

void InstanceStores::PointVertexArray(Store& store, const VertexBuffer& geometry)
{
    // A new one, since the last geometry may have had channels that this one lacks.
    store.VertexArray = Object(Object::Kind::VertexArray);
    glBindVertexArray(store.VertexArray.Name());
    geometry.PointVertexArray();
    // The geometry has left its own vertex store bound, so the instance buffer must be bound after
    // it and before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, store.Buffer.Name());
    for (GLuint index = 0; index < InstanceAttributeCount; ++index) {
        const GLuint attribute = FirstInstanceAttribute + index;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              BufferOffset(index * sizeof(Vector4)));
        // The attribute moves on once an instance instead of once a vertex.
        glVertexAttribDivisor(attribute, 1);
    }
    store.GeometryVersion = geometry.Version();
}

// Keeps a reference to the view, which must outlive the painter.
Painter::Painter(const PassView& view) : _view(view), _instanceStores(Global<InstanceStores>())
{
    glViewport(0, 0, RoundToInt(view.TargetSize.x), RoundToInt(view.TargetSize.y));
    // What a geometry without colours reads.
    glVertexAttrib4f(static_cast<GLuint>(VertexChannel::Color), 1, 1, 1, 1);
}

// Clears obey the scissor and the depth and colour masks, so what the last draw set would
// otherwise cut them short. With no vertex array bound, a later index buffer binding can't alter
// one of the geometries'.
Painter::~Painter()
{
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

void Painter::Draw(const DrawCall& call)
{
    // Skips an empty range and one that ends past the indices: 6 indices from the 6th on need a
    // buffer of at least 12.
    if (call.IndexCount <= 0 || call.FirstIndex + call.IndexCount > call.Geometry->IndexCount())
        return;
    Program* program = call.Surface->GetShader().Variant(VariantOf(call));
    if (!program)
        return;

    program->Use();
    for (Program::Uniform& uniform : program->Uniforms())
        ApplyUniform(uniform, call);
    ApplyState(call);
    // Leaves the geometry's vertex array bound, which the plain draw below reads. It also has to
    // come before DrawInstances, whose vertex array points at the device stores made here.
    _geometryBytesSent += call.Geometry->Bind();

    // The device takes the start in bytes, so a first index of 6 becomes 24.
    if (call.Instances.empty())
        glDrawElements(GL_TRIANGLES, call.IndexCount, GL_UNSIGNED_INT, BufferOffset(call.FirstIndex * sizeof(GLuint)));
    else
        DrawInstances(call);
    ++_drawCalls;
    // 36 indices drawn for 5 instances count as 60 triangles; a plain draw counts once.
    _triangles += call.IndexCount / 3 * std::max(static_cast<int>(call.Instances.size()), 1);
}

std::uint32_t Painter::VariantOf(const DrawCall& call) const
{
    const Shader& shader = call.Surface->GetShader();
    std::uint32_t variant = call.Surface->KeywordBits();
    if (!call.Instances.empty())
        variant |= Shader::InstancedBit;
    if (call.ReceiveShadows && _view.ShadowTexture != 0)
        variant |= Shader::ShadowsBit | (_view.SoftShadows ? shader.KeywordBit("ShadowFiltered") : 0);
    for (const auto& [id, bit] : shader.TextureBits()) {
        // No texture and the shared white one choose the same variant, with the bit clear.
        const Texture* texture = FindTexture(call, id);
        if (texture && texture != Texture::White().get())
            variant |= bit;
    }
    return variant;
}

void Painter::ApplyState(const DrawCall& call) const
{
    const Material& material = *call.Surface;
    ApplyBlend(material);
    // With the depth test off, OpenGL writes no depth either, whatever the mask on the next line
    // says.
    Switch(GL_DEPTH_TEST, _view.UsesDepth && material.GetInt(ZTest) != 0);
    glDepthMask(material.GetInt(ZWrite) != 0);
    Switch(GL_CULL_FACE, material.GetInt(Cull) != 0);
    ApplyScissor(call.Scissor);

    // Push and Pop draw only into the stencil buffer, so colour writes are off for them.
    const bool paints = call.Mask.Use != StencilMask::Step::Push && call.Mask.Use != StencilMask::Step::Pop;
    glColorMask(paints, paints, paints, paints);
    // Either branch sets the stencil test on or off, so nothing is left over from the draw before.
    if (call.Mask.Use == StencilMask::Step::None)
        ApplyShaderStencil(call);
    else
        ApplyMask(call.Mask);
}

void Painter::ApplyUniform(Program::Uniform& uniform, const DrawCall& call) const
{
    if (uniform.IsSampler()) {
        // Binding a texture affects the active unit, so the unit is chosen first. A sampler
        // without a texture reads white, which leaves what it is multiplied with unchanged.
        glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
        if (uniform.Id == ShadowMapId)
            glBindTexture(GL_TEXTURE_2D, _view.ShadowTexture);
        else if (Texture* texture = FindTexture(call, uniform.Id))
            texture->Bind(_view.MipLimit);
        else
            Texture::White()->Bind(0);
    } else if (uniform.Id == Model) {
        uniform.Set(call.Transform);
    } else if (uniform.Id == ViewProjection) {
        uniform.Set(_view.ViewProjection);
    } else if (uniform.Id == WorldToShadow) {
        uniform.Set(_view.WorldToShadow);
    } else {
        uniform.Set(NumbersFor(uniform.Id, call));
    }
}

Vector4 Painter::NumbersFor(PropertyId id, const DrawCall& call) const
{
    if (id == ViewDirection)
        return {_view.ViewDirection, 0};
    if (id == TargetSize)
        return {_view.TargetSize, 0, 0};
    if (id == GameTime)
        return Vector4(static_cast<float>(Time::GameTime()));
    if (id == SunDirection)
        return {_view.SunDirection, 0};
    if (id == SunColor)
        return ToVector(_view.Colors.Sun);
    if (id == SkyAmbient)
        return ToVector(_view.Colors.SkyAmbient);
    if (id == GroundAmbient)
        return ToVector(_view.Colors.GroundAmbient);
    if (id == ShadowTexel)
        return {_view.ShadowTexel, 0, 0};
    // The bias comes from the main texture's options, whichever of the call, its properties or the
    // material supplies that texture.
    if (id == MipBias) {
        const Texture* texture = FindTexture(call, MainTex);
        return Vector4(texture ? texture->Options().MipMapBias : 0);
    }
    // A name that nothing supplies reads as zeros.
    const auto* value = FindValue(call, id);
    return value ? value->Numbers : Vector4(0);
}

void Painter::DrawInstances(const DrawCall& call)
{
    _instanceStores.Bind(call);
    glDrawElementsInstanced(GL_TRIANGLES, call.IndexCount, GL_UNSIGNED_INT,
                            BufferOffset(call.FirstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(call.Instances.size()));
}

} // namespace Engine::Gl
