#pragma once

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/gl/GlMultisampleTarget.h"

#include <array>

namespace Engine {

class Light;
class Renderer;

/// An InstancedDraw with its own copy of what the caller lent.
struct QueuedInstances {
    InstancedDraw Draw;
    std::vector<Matrix4x4> Matrices;
    MaterialPropertyBlock Properties;
    Bounds WorldBounds;
    /// Tells a draw for one camera, which may since have died, from a draw for all.
    std::optional<Handle<Camera>> Target;
};

/// What stands behind Graphics: the enabled cameras, lights and renderers, and the order of a frame's passes.
/// A Global, for the engine's drawing code only.
class RenderPipeline final : public Owner {
public:
    RenderPipeline();

    static RenderPipeline& Instance();

    /// Draws every pass into ScreenTarget. Needs a context.
    void DrawFrame();
    void DrawCamera(Camera& camera);
    /// What a window shows and a screenshot holds.
    RenderTexture& ScreenTarget();
    void Queue(const InstancedDraw& draw);

    // Components list themselves here while they are enabled.
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    struct EnabledRenderer {
        int Id = 0;
        Renderer* Source = nullptr;
        /// Its object's layer.
        int Layer = 0;
    };
    /// By instance id, which is the order they were made in.
    std::vector<EnabledRenderer> Renderers;
    /// For renderers, as they are enabled, disabled or put on another layer.
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(const Renderer& renderer);
    void MoveRenderer(const Renderer& renderer);
    /// Has the bit of each layer that an enabled renderer is on.
    std::uint32_t RendererLayers() const;

    std::vector<QueuedInstances> Instances;
    GraphicsSettings Settings;
    DrawStatistics Statistics;
    Signal<Camera&> PreCull;
    Signal<Camera&, DrawList&> CollectingForCamera;
    Signal<DrawList&> CollectingOverlay;

private:
    friend class CameraPass;

    void OnDrawPhase();
    /// Where the renderer is, or would be, among the enabled ones.
    std::vector<EnabledRenderer>::iterator PlaceOf(const Renderer& renderer);
    void CountOnLayer(int layer, int change);
    void ForgetOldInstances();
    /// Keeps the storage of the instances queued from `first` on, for later draws to fill, and the copies of those with
    /// a version, for a later draw of that version to use as they are.
    void DropInstancesFrom(std::size_t first);
    QueuedInstances& NewInstances(std::uint64_t version);
    std::vector<Handle<Camera>> CamerasInOrder() const;
    void DrawOverlay();

    /// Dropped instances, whose storage a frame reuses rather than allocating its own. Draw holds only the version.
    std::vector<QueuedInstances> _spareInstances;
    RenderTexturePtr _screen;
    Gl::MultisampleTarget _screenSamples;
    Gl::MultisampleTarget _textureSamples;
    int _instancesFrame = 0;
    /// The storage of the last camera pass's lists, which the next one fills again instead of growing its own.
    DrawList _spareList;
    std::vector<ShadowCaster> _spareCasters;
    std::vector<EnabledRenderer> _spareRenderers;
    /// How many of the enabled renderers are on each layer.
    std::array<int, 32> _renderersOnLayer{};
};

} // namespace Engine
