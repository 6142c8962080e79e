/*
 * Draws a frame into one screen target: it is cleared, the active cameras draw in order, and the
 * overlay goes on top. Enabled renderers are kept in a list sorted by id, beside a count for each
 * layer that must change together with it. Queued instances last for the frame, or for one camera
 * when they are queued during its PreCull. Dropped ones become spares, whose storage and versioned
 * copies later draws take over.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace Engine {

namespace {

constexpr int ScreenDepthBits = 24;

/// From pixels to clip space, flattening z so that nothing is clipped by its depth.
Matrix4x4 PixelProjection(Vector2 size)
{
    // Pixel (0, 0) goes to (-1, -1); on a screen 540 wide, x = 270 gives 270 * 2 / 540 - 1 = 0,
    // the middle.
    return Trs({-1, -1, 0}, NoRotation, {2.0f / size, 0});
}

} // namespace

RenderPipeline::RenderPipeline()
{
    Runtime::Current().On(FramePhase::Draw).Add(this, &RenderPipeline::OnDrawPhase);
}

RenderPipeline& RenderPipeline::Instance()
{
    return Global<RenderPipeline>();
}

void RenderPipeline::OnDrawPhase()
{
    if (Settings.DrawEveryFrame && Graphics::CanDraw())
        DrawFrame();
}

RenderTexture& RenderPipeline::ScreenTarget()
{
    // A change of the screen's size replaces the target, so do not keep a reference from an
    // earlier call across a resize.
    if (!_screen || _screen->Size() != Screen::Size())
        _screen = RenderTexture::Create(Screen::Width(), Screen::Height(), ScreenDepthBits);
    return *_screen;
}

std::vector<Handle<Camera>> RenderPipeline::CamerasInOrder() const
{
    // Handles to a copy of the list, since callbacks during the drawing may destroy cameras or
    // change the list itself.
    std::vector<Handle<Camera>> cameras(Cameras.begin(), Cameras.end());
    // Textures come first, as the screen may show them.
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) {
        // False sorts before true, then lower depths go first, and ties keep their order in the
        // list. A texture camera of depth 5 comes before screen cameras of depth -1 and 0.
        return std::pair(camera->targetTexture == nullptr, camera->depth);
    });
    return cameras;
}

void RenderPipeline::DrawFrame()
{
    Statistics = {};
    ScreenTarget().Clear(Colors::Black);
    for (const Handle<Camera>& camera : CamerasInOrder()) {
        if (camera && camera->IsActiveAndEnabled())
            RunGuarded([&] { DrawCamera(*camera); }, camera);
    }
    DrawOverlay();
}

void RenderPipeline::DrawCamera(Camera& camera)
{
    if (!Graphics::CanDraw())
        return;
    // Must come before the count: a Queue during PreCull would otherwise drop an earlier frame's
    // instances and leave the count too high.
    ForgetOldInstances();
    const std::size_t forWholeFrame = Instances.size();
    RunGuarded([&] { PreCull.Emit(camera); }, &camera);

    // Read after PreCull, whose handlers may change it; the shared pointer keeps the texture alive
    // through the pass.
    const RenderTexturePtr texture = camera.targetTexture;
    CameraPass(*this, camera).Draw(texture ? *texture : ScreenTarget(), texture ? _textureSamples : _screenSamples);
    DropInstancesFrom(forWholeFrame);
}

void RenderPipeline::DrawOverlay()
{
    DrawList list;
    RunGuarded([&] { CollectingOverlay.Emit(list); });
    if (const auto* debug = TryGlobal<DebugOverlay>())
        debug->CollectCalls(list);
    if (list.Entries().empty())
        return;
    list.Sort();

    ScreenTarget().BindAsTarget();
    // The cameras' colours stay, but their stencil marks must not hold back overlay shaders that
    // avoid marked pixels.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const Gl::PassView view{
        .ViewProjection = PixelProjection(Screen::Size()), .TargetSize = Screen::Size(), .UsesDepth = false};
    Gl::Painter painter(view);
    for (const DrawList::Entry& entry : list.Entries())
        painter.Draw(entry.Call);
    Statistics.DrawCalls += painter.DrawCalls();
    Statistics.Triangles += painter.Triangles();
    Statistics.GeometryBytesSent += painter.GeometryBytesSent();
}

// A binary search, which relies on the order by id. It may yield the end or another renderer, so
// callers compare the id: among 3, 7 and 9, a search for 8 gives the place of 9.
std::vector<RenderPipeline::EnabledRenderer>::iterator RenderPipeline::PlaceOf(const Renderer& renderer)
{
    return std::ranges::lower_bound(Renderers, renderer.InstanceId(), {}, &EnabledRenderer::Id);
}

void RenderPipeline::CountOnLayer(int layer, int change)
{
    // A layer that no mask has is seen by no camera.
    if (Layers::Mask(layer) != 0)
        _renderersOnLayer[static_cast<std::size_t>(layer)] += change;
}

void RenderPipeline::AddRenderer(Renderer& renderer)
{
    const auto place = PlaceOf(renderer);
    // Listing a renderer twice would also count its layer twice.
    if (place != Renderers.end() && place->Id == renderer.InstanceId())
        return;
    const int layer = renderer.Object().Layer();
    Renderers.insert(place, {renderer.InstanceId(), &renderer, layer});
    CountOnLayer(layer, 1);
}

void RenderPipeline::RemoveRenderer(const Renderer& renderer)
{
    const auto place = PlaceOf(renderer);
    if (place == Renderers.end() || place->Id != renderer.InstanceId())
        return;
    // Takes back the layer that was counted, which the entry remembers, whatever layer the object
    // is on by now.
    CountOnLayer(place->Layer, -1);
    Renderers.erase(place);
}

void RenderPipeline::MoveRenderer(const Renderer& renderer)
{
    // A disabled renderer is not listed and needs no move: AddRenderer reads its layer afresh.
    const auto place = PlaceOf(renderer);
    if (place == Renderers.end() || place->Id != renderer.InstanceId())
        return;
    CountOnLayer(place->Layer, -1);
    place->Layer = renderer.Object().Layer();
    CountOnLayer(place->Layer, 1);
}

std::uint32_t RenderPipeline::RendererLayers() const
{
    std::uint32_t layers = 0;
    for (std::size_t layer = 0; layer < _renderersOnLayer.size(); ++layer) {
        if (_renderersOnLayer[layer] > 0)
            layers |= 1u << layer;
    }
    return layers;
}

// Called by both Queue and DrawCamera: the first call in a new frame drops what earlier frames
// queued, and further calls in that frame do nothing.
void RenderPipeline::ForgetOldInstances()
{
    if (std::exchange(_instancesFrame, Time::FrameCount()) != Time::FrameCount())
        DropInstancesFrom(0);
}

void RenderPipeline::DropInstancesFrom(std::size_t first)
{
    for (std::size_t index = first; index < Instances.size(); ++index) {
        QueuedInstances& dropped = _spareInstances.emplace_back(std::move(Instances[index]));
        // Whatever it drew with need not live on for it, apart from the copies that its version stands for.
        dropped.Draw = {.Version = dropped.Draw.Version};
        if (dropped.Draw.Version == 0)
            dropped.Properties.Clear();
        dropped.Target.reset();
    }
    Instances.resize(first);
}

// Prefers the spare that holds this version's copies, and swaps it to the back so that it can be
// popped. Failing that, the last spare gives its storage, and Queue overwrites its contents.
QueuedInstances& RenderPipeline::NewInstances(std::uint64_t version)
{
    if (_spareInstances.empty())
        return Instances.emplace_back();
    const auto same = version == 0 ? _spareInstances.end()
                                   : std::ranges::find(_spareInstances, version,
                                                       [](const QueuedInstances& spare) { return spare.Draw.Version; });
    if (same != _spareInstances.end() && same + 1 != _spareInstances.end())
        std::swap(*same, _spareInstances.back());
    QueuedInstances& queued = Instances.emplace_back(std::move(_spareInstances.back()));
    _spareInstances.pop_back();
    return queued;
}

// All checks come before the queue is touched, so a refused draw leaves it as it was. A version
// stands for fixed matrices and properties: a caller that alters them needs a new version, or the
// old copies may be drawn.
void RenderPipeline::Queue(const InstancedDraw& draw)
{
    const Mesh& mesh = Require(draw.Geometry, "An instanced draw's mesh");
    Require(draw.Surface, "An instanced draw's material");
    if (draw.Matrices.size() > Graphics::MaxInstancesPerDraw || draw.SubMesh < 0 || draw.SubMesh >= mesh.SubMeshCount())
        throw std::out_of_range("An instanced draw has too many instances, or names no sub-mesh.");
    if (draw.Matrices.empty())
        return;

    // Turns the last frame's instances into spares first, so that version 7, queued again a frame
    // later, finds its copies and skips the copying.
    ForgetOldInstances();
    QueuedInstances& queued = NewInstances(draw.Version);
    // Must be worked out before the next line overwrites the spare's version.
    const bool copied = draw.Version != 0 && queued.Draw.Version == draw.Version;
    queued.Draw = draw;
    if (!copied) {
        queued.Matrices.assign(draw.Matrices.begin(), draw.Matrices.end());
        if (draw.Properties)
            queued.Properties = *draw.Properties;
        else
            queued.Properties.Clear();
    }
    if (draw.Target)
        queued.Target = draw.Target;
    queued.WorldBounds = draw.WorldBounds ? *draw.WorldBounds : Graphics::InstancesBounds(mesh, draw.Matrices);
}

} // namespace Engine
