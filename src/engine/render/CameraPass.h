#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/ShadowMap.h"

namespace Engine {

class Light;
class RenderPipeline;
struct QueuedInstances;

namespace Gl {
class MultisampleTarget;
struct PassView;
} // namespace Gl

/// One picture of one camera: chooses what it sees, brings its shadows up to date, and draws.
class CameraPass {
public:
    CameraPass(RenderPipeline& pipeline, Camera& camera);
    ~CameraPass();
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;

    void Draw(RenderTexture& target, Gl::MultisampleTarget& samples);

private:
    void CollectRenderers();
    void Collect(const QueuedInstances& queued);
    void Add(const DrawCall& call, const Bounds& bounds, bool visible, ShadowCastingMode casting, int sortingOrder);
    Gl::PassView MakeView() const;
    void AddShadows(Gl::PassView& view);
    void Clear() const;

    RenderPipeline& _pipeline;
    Camera& _camera;
    const Light* _sun;
    bool _hasShadows;
    Frustum _frustum;
    /// Through the camera, facing where it looks.
    Plane _viewPlane;
    DrawList _list;
    std::vector<ShadowCaster> _casters;
    std::optional<Bounds> _receivers;
};

} // namespace Engine
