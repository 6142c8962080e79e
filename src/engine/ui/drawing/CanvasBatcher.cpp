#include "engine/ui/drawing/CanvasBatcher.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

constexpr PropertyId DesaturateProperty = "_Desaturate";
constexpr PropertyId HighlightProperty = "_Highlight";
constexpr float FaintestAlpha = 0.5f / 255;

std::vector<VertexAttribute> VertexLayout()
{
    return {
        {VertexChannel::Position, 3, offsetof(CanvasVertex, Position)},
        {VertexChannel::Color, 4, offsetof(CanvasVertex, Color)},
        {VertexChannel::Uv, 4, offsetof(CanvasVertex, Uv)},
        {VertexChannel::Uv1, 4, offsetof(CanvasVertex, ExtraUv)},
        {VertexChannel::Uv2, 4, offsetof(CanvasVertex, Shading)},
    };
}

Matrix4x4 WorldToScreen(const Camera* camera)
{
    // An overlay lies flat, in front of whatever the cameras have drawn.
    constexpr float OverlayDepth = -0.9999f;
    if (!camera)
        return Trs({0, 0, OverlayDepth}, NoRotation, {1, 1, 0});
    const Vector2 half = camera->PixelSize() / 2.0f;
    return Trs({half, 0}, NoRotation, {half, 1}) * camera->ProjectionMatrix() * camera->ViewMatrix();
}

} // namespace

CanvasBatcher::CanvasBatcher(CanvasResources& resources)
    : _resources(resources), _buffer(sizeof(CanvasVertex), VertexLayout())
{}

void CanvasBatcher::Collect(const CanvasTree& tree, const CanvasTree::Sheet& sheet, DrawList& list)
{
    UpdateView(sheet.View);
    const Rect screen = Rect::FromMinMax({0, 0}, sheet.View ? sheet.View->PixelSize() : Screen::Size());
    _visible.clear();
    _stamps.clear();
    for (const CanvasTree::Item& item : sheet.Items) {
        const float alpha = tree.GroupOf(item).Alpha;
        if (alpha * item.Target->Alpha() * item.Target->Tint().A < FaintestAlpha)
            continue;
        const GraphicGeometry& geometry = GeometryOf(*item.Target, alpha, tree.ClipOf(item).value_or(screen));
        if (geometry.Vertices.empty())
            continue;
        _visible.push_back(item.Target);
        _stamps.push_back(geometry.Stamp);
    }
    if (_stamps != _mergedStamps)
        Merge();

    for (const Batch& batch : _batches) {
        const DrawCall call{.Geometry = &_buffer,
                            .FirstIndex = batch.FirstVertex,
                            .IndexCount = batch.VertexCount,
                            .Surface = batch.Surface.get(),
                            .MainTexture = batch.Page.get()};
        list.AddInOrder(call, sheet.Source->SortingOrder(), sheet.View ? sheet.Distance : 0);
    }
}

void CanvasBatcher::UpdateView(const Camera* camera)
{
    const Matrix4x4 worldToScreen = WorldToScreen(camera);
    if (std::exchange(_worldToScreen, worldToScreen) != worldToScreen)
        _viewVersion = ++_resources.ViewChanges;
}

const GraphicGeometry& CanvasBatcher::GeometryOf(Graphic& graphic, float alpha, const Rect& clip)
{
    const VertexHelper& mesh = graphic.GetMesh();
    GraphicGeometry::Inputs inputs{
        .MeshVersion = graphic.MeshVersion(),
        .PoseVersion = graphic.Object().PoseVersion(),
        .ViewVersion = _viewVersion,
        .PageGeneration = _resources.Pages.Generation(),
        .Clip = clip,
        .Tint = graphic.Tint().WithAlpha(graphic.Tint().A * alpha),
    };
    if (const Material* material = graphic.GetMaterial().get()) {
        // These two travel in the vertices, so that a material for each button costs no draw call.
        inputs.Desaturation = material->GetFloat(DesaturateProperty);
        inputs.Highlight = material->GetFloat(HighlightProperty);
        if (&material->GetShader() != &_resources.PlainMaterial->GetShader() || material->KeywordBits() != 0)
            inputs.OwnMaterial = material;
    }

    if (!graphic._geometry)
        graphic._geometry = std::make_unique<GraphicGeometry>();
    GraphicGeometry& geometry = *graphic._geometry;
    if (geometry.From != inputs) {
        geometry.From = inputs;
        geometry.Stamp = ++_resources.GeometryBuilds;
        geometry.Build(mesh, graphic.MainSprite(), _worldToScreen * graphic.Object().LocalToWorld(), _resources.Pages);
    }
    return geometry;
}

void CanvasBatcher::Lay(std::vector<int>& firsts, std::vector<Batch>& batches) const
{
    firsts.clear();
    batches.clear();
    int next = 0;
    for (const Graphic* graphic : _visible) {
        const GraphicGeometry& geometry = *graphic->_geometry;
        const MaterialPtr& surface = geometry.From.OwnMaterial ? graphic->GetMaterial() : _resources.PlainMaterial;
        firsts.push_back(next);
        for (const GraphicGeometry::Run& run : geometry.Runs) {
            if (batches.empty() || batches.back().Page != run.Page || batches.back().Surface != surface)
                batches.push_back({run.Page, surface, next});
            batches.back().VertexCount += run.VertexCount;
            next += run.VertexCount;
        }
    }
}

bool CanvasBatcher::HasOwnVertexCounts() const
{
    const std::size_t total = _vertices.size();
    for (std::size_t index = 0; index < _visible.size(); ++index) {
        const std::size_t end = index + 1 < _firsts.size() ? static_cast<std::size_t>(_firsts[index + 1]) : total;
        if (_visible[index]->_geometry->Vertices.size() != end - static_cast<std::size_t>(_firsts[index]))
            return false;
    }
    return true;
}

void CanvasBatcher::Merge()
{
    Lay(_nextFirsts, _nextBatches);
    // A label that counts on keeps its layout, so only the graphics built again are sent.
    if (_nextFirsts == _firsts && _nextBatches == _batches && _stamps.size() == _mergedStamps.size() &&
        HasOwnVertexCounts()) {
        for (std::size_t index = 0; index < _visible.size(); ++index) {
            if (_stamps[index] != _mergedStamps[index])
                _buffer.Replace<CanvasVertex>(static_cast<std::size_t>(_firsts[index]),
                                              _visible[index]->_geometry->Vertices);
        }
        _mergedStamps = _stamps;
        return;
    }

    _mergedStamps = _stamps;
    std::swap(_firsts, _nextFirsts);
    std::swap(_batches, _nextBatches);
    _vertices.clear();
    for (const Graphic* graphic : _visible) {
        const std::vector<CanvasVertex>& vertices = graphic->_geometry->Vertices;
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    }

    while (_indices.size() < _vertices.size())
        _indices.push_back(static_cast<std::uint32_t>(_indices.size()));
    _buffer.Set(_vertices, std::span(_indices).first(_vertices.size()));
}

} // namespace Engine
