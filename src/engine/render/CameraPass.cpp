/*
 * Gathers what one camera sees and paints it into a render target. Listeners, renderers and queued
 * instances fill one list of draws, and Add notes on the way which boxes cast shadows and which
 * receive them. Draw then keeps a strict order: the list is sorted, the view is built, shadows are
 * added to it, a target is bound and cleared, and the painter goes through the list. The lists are
 * borrowed from the pipeline for the life of the pass, and the destructor hands them back.
 */
#include "engine/render/CameraPass.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Engine {

// The sun is the last of the pipeline's lights, or null when there are none. _hasShadows reads
// _sun, so _sun must stay declared before it. The exchanges leave empty lists in the pipeline, so
// a nested pass can't write into the ones in use here.
CameraPass::CameraPass(RenderPipeline& pipeline, Camera& camera)
    : _pipeline(pipeline),
      _camera(camera),
      _sun(pipeline.Lights.empty() ? nullptr : pipeline.Lights.back()),
      _hasShadows(_sun && _sun->shadows != LightShadows::None),
      _frustum(camera.GetFrustum()),
      _viewPlane(Plane::Through(camera.Object().Position(), camera.Object().Forward())),
      _list(std::exchange(pipeline._spareList, {})),
      _casters(std::exchange(pipeline._spareCasters, {}))
{
    // The destructor gives the lists back still filled, so they are emptied here; that drops the
    // old draws and keeps the storage.
    _list.Clear();
    _casters.clear();
}

CameraPass::~CameraPass()
{
    // A pass drawn inside another one found the spare storage taken and leaves its own.
    _pipeline._spareList = std::move(_list);
    _pipeline._spareCasters = std::move(_casters);
}

void CameraPass::Draw(RenderTexture& target, Gl::MultisampleTarget& samples)
{
    // Listeners add straight to the list and bypass Add, so their draws are sorted with the rest
    // but are noted neither as casters nor as receivers.
    RunGuarded([&] { _pipeline.CollectingForCamera.Emit(_camera, _list); }, &_camera);
    CollectRenderers();
    for (const QueuedInstances& queued : _pipeline.Instances)
        Collect(queued);
    _list.Sort();

    Gl::PassView view = MakeView();
    // The shadows are written into the view, so this must come before the painter is built from
    // it.
    AddShadows(view);

    // Bind comes last, so it is tried only when all else allows multisampling, and if it fails the
    // pass draws straight to the target. Other clear flags keep the colours already in the target,
    // which a separate sample buffer would not hold.
    const bool multisampled = _camera.antiAliasing && _pipeline.Settings.AntiAliasing &&
                              _camera.clearFlags == CameraClearFlags::SolidColor && samples.Bind(target.Size());
    if (!multisampled)
        target.BindAsTarget();
    Clear();
    {
        // The counts are read while the painter lives, and the block ends it before the samples
        // are resolved.
        Gl::Painter painter(view);
        for (const DrawList::Entry& entry : _list.Entries())
            painter.Draw(entry.Call);
        _pipeline.Statistics.DrawCalls += painter.DrawCalls();
        _pipeline.Statistics.Triangles += painter.Triangles();
        _pipeline.Statistics.GeometryBytesSent += painter.GeometryBytesSent();
    }
    if (multisampled)
        samples.ResolveTo(target.BindAsTarget());
}

void CameraPass::CollectRenderers()
{
    // An interface camera need not look at each of the world's renderers.
    if ((_pipeline.RendererLayers() & _camera.cullingMask) == 0)
        return;
    // A copy, since drawing code may enable or disable renderers.
    std::vector<RenderPipeline::EnabledRenderer> renderers = std::exchange(_pipeline._spareRenderers, {});
    renderers.assign(_pipeline.Renderers.begin(), _pipeline.Renderers.end());
    // One vector serves each renderer in turn, so its storage is allocated few times.
    std::vector<DrawCall> calls;
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        // Asked for ahead, so that waiting for scattered renderers and their objects overlaps.
        constexpr std::size_t RenderersAhead = 8;
        // Half the lead of the renderers, because reaching the object means reading the renderer
        // first. At index 10, renderer 18 is asked for, and renderer 14, asked for at index 6, is
        // followed to its object.
        constexpr std::size_t ObjectsAhead = 4;
        if (index + RenderersAhead < renderers.size())
            PrefetchLines(renderers[index + RenderersAhead].Source, 4);
        if (index + ObjectsAhead < renderers.size()) {
            renderers[index + ObjectsAhead].Source->Object().PrefetchPose();
            renderers[index + ObjectsAhead].Source->PrefetchDrawing();
        }
        const auto& [id, renderer, layer] = renderers[index];
        if (!_camera.SeesLayer(layer))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        const bool visible = _frustum.Intersects(bounds);
        // A renderer out of view still goes on when it may cast, since its shadow can fall on
        // something in view.
        if (!visible && (!_hasShadows || renderer->shadowCastingMode == ShadowCastingMode::Off))
            continue;
        calls.clear();
        renderer->CollectCalls(_camera, calls);
        for (const DrawCall& call : calls)
            Add(call, bounds, visible, renderer->shadowCastingMode, renderer->sortingOrder);
    }
    _pipeline._spareRenderers = std::move(renderers);
}

// The whole batch is culled as one box. The call points into `queued`, so the pipeline's Instances
// must stay as they are until the list is painted.
void CameraPass::Collect(const QueuedInstances& queued)
{
    const InstancedDraw& draw = queued.Draw;
    if (!_camera.SeesLayer(draw.Layer) || (queued.Target && queued.Target->Get() != &_camera))
        return;
    const DrawCall call{.Geometry = &draw.Geometry->Buffer(),
                        .FirstIndex = draw.Geometry->FirstIndex(draw.SubMesh),
                        .IndexCount = static_cast<int>(draw.Geometry->Triangles(draw.SubMesh).size()),
                        .Surface = draw.Surface.get(),
                        .Properties = &queued.Properties,
                        .Instances = queued.Matrices,
                        .InstancesVersion = draw.Version,
                        .ReceiveShadows = draw.ReceiveShadows};
    Add(call, queued.WorldBounds, _frustum.Intersects(queued.WorldBounds), draw.CastShadows, 0);
}

void CameraPass::Add(const DrawCall& call, const Bounds& bounds, bool visible, ShadowCastingMode casting,
                     int sortingOrder)
{
    const bool opaque = call.Surface->Queue() < RenderQueue::Transparent;
    // Casters are taken before the visibility test below, so that those out of view count too.
    // Transparent surfaces cast nothing.
    if (_hasShadows && opaque && casting != ShadowCastingMode::Off)
        _casters.push_back({call, bounds});
    if (!visible || casting == ShadowCastingMode::ShadowsOnly)
        return;

    // Ground centred 10 ahead and reaching 50 along the view gets 10 + 50 = 60, while a crate
    // centred at 12 and reaching 1 gets 13 and is drawn first. Transparent draws go by their
    // centre alone.
    float distance = _viewPlane.GetDistanceToPoint(bounds.Center);
    // Going by the far side puts the ground after what stands on it, which spares its hidden pixels.
    if (opaque)
        distance += glm::dot(bounds.Extents(), glm::abs(_viewPlane.Normal));
    _list.Add(call, sortingOrder, distance);

    if (call.ReceiveShadows) {
        // The first receiver's own box is the start, so that the union never takes in a point that
        // belongs to no receiver. Only draws that passed the visibility test get here, which keeps
        // the shadow map fitted to what is seen.
        _receivers = _receivers.value_or(bounds);
        _receivers->Encapsulate(bounds);
    }
}

Gl::PassView CameraPass::MakeView() const
{
    // Without a sun, default colours and the default light rotation stand in, so the painter gets
    // a direction either way.
    return {.ViewProjection = _camera.ProjectionMatrix() * _camera.ViewMatrix(),
            .ViewDirection = _viewPlane.Normal,
            .TargetSize = _camera.PixelSize(),
            .MipLimit = _pipeline.Settings.GlobalMipLimit,
            .Colors = _sun ? _sun->colors : Daylight{},
            .SunDirection = (_sun ? _sun->Object().Rotation() : Light::DefaultRotation()) * Axis::Forward};
}

void CameraPass::AddShadows(Gl::PassView& view)
{
    // Casters are gathered only when _hasShadows is set, which needs a sun, so past this test _sun
    // is not null and _receivers holds a box.
    if (_casters.empty() || !_receivers)
        return;
    // Made at the first need and kept by the camera, so it outlasts this pass.
    if (!_camera._shadowMap)
        _camera._shadowMap = std::make_shared<ShadowMap>();
    ShadowMap& map = *_camera._shadowMap;
    map.Fit(_camera, *_sun, *_receivers);
    map.Update(_casters, _pipeline.Statistics);
    map.ApplyTo(view);
    view.SoftShadows = _sun->shadows == LightShadows::Soft;
}

void CameraPass::Clear() const
{
    if (_camera.clearFlags == CameraClearFlags::Nothing)
        return;
    const Color color = _camera.backgroundColor;
    glClearColor(color.R, color.G, color.B, color.A);
    // Flags other than SolidColor and Nothing clear only depth and stencil, so the camera draws
    // over the picture that is already there.
    const GLbitfield colorBit = _camera.clearFlags == CameraClearFlags::SolidColor ? GL_COLOR_BUFFER_BIT : 0;
    glClear(colorBit | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace Engine
