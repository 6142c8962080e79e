#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/gl/GlProgram.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Engine::Gl {

/// What every draw of a pass shares.
struct PassView {
    Matrix4x4 ViewProjection{1};
    Vector3 ViewDirection{0, 0, 1};
    Vector2 TargetSize{1, 1};
    /// Off for passes that lie over everything.
    bool UsesDepth = true;
    int MipLimit = 0;

    Daylight Colors;
    Vector3 SunDirection{0, -1, 0};
    /// 0 for a pass without shadows.
    unsigned ShadowTexture = 0;
    Matrix4x4 WorldToShadow{1};
    /// The side of a shadow texel: x as a share of the map, y in world units.
    Vector2 ShadowTexel{0, 0};
    bool SoftShadows = false;
};

/// The device buffers that instanced draws read their instances from. The k-th instanced draw of a frame uses the k-th
/// store, which keeps what it was last sent: a camera that stands still draws the same instances in the same order,
/// and they are neither sent nor, where they have a version, even gathered again. Each store has a vertex array that
/// reads the geometry it last drew and its instances, so that drawing the same again sets up no attributes either.
/// A Global, so that the stores outlive the passes.
class InstanceStores {
public:
    /// Binds a vertex array that reads the call's geometry, which must be bound and up to date, and its instances.
    void Bind(const DrawCall& call);

private:
    struct Store {
        Object Buffer;
        /// What Buffer holds, and the version that the call it came from gave it, if any.
        std::vector<std::byte> Sent;
        std::uint64_t SentVersion = 0;
        Object VertexArray;
        /// Of the geometry that VertexArray reads, which stands for that geometry's device buffers.
        std::uint64_t GeometryVersion = 0;
    };

    void Send(Store& store, const DrawCall& call);
    static void PointVertexArray(Store& store, const VertexBuffer& geometry);

    std::vector<Store> _stores;
    int _frame = -1;
    std::size_t _next = 0;
    std::vector<std::byte> _gathered;
};

/// Turns draw calls into OpenGL commands for the bound framebuffer. One lives for one pass, and leaves the state as
/// clears and copies need it.
class Painter {
public:
    explicit Painter(const PassView& view);
    ~Painter();
    Painter(const Painter&) = delete;

    void Draw(const DrawCall& call);

    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangles; }
    std::size_t GeometryBytesSent() const { return _geometryBytesSent; }

private:
    std::uint32_t VariantOf(const DrawCall& call) const;
    void ApplyState(const DrawCall& call) const;
    void ApplyUniform(Program::Uniform& uniform, const DrawCall& call) const;
    Vector4 NumbersFor(PropertyId id, const DrawCall& call) const;
    void DrawInstances(const DrawCall& call);

    const PassView& _view;
    InstanceStores& _instanceStores;
    int _drawCalls = 0;
    int _triangles = 0;
    std::size_t _geometryBytesSent = 0;
};

} // namespace Engine::Gl
