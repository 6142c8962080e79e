#include "engine/ui/drawing/CanvasBatcher.h"

#include "engine/core/Prefetch.h"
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
    const std::span<const CanvasTree::Item> items = sheet.Items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        Prefetch(items, index);
        const CanvasTree::Item& item = items[index];
        const float alpha = tree.GroupOf(item).Alpha;
        if (alpha * item.Target->Alpha() * item.Target->Tint().A < FaintestAlpha)
            continue;
        const std::optional<Rect> mask = tree.ClipOf(item);
        const GraphicGeometry& geometry = GeometryOf(*item.Target, alpha, mask.value_or(screen), mask.has_value());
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

void CanvasBatcher::Prefetch(std::span<const CanvasTree::Item> items, std::size_t index)
{
    // Most graphics are as they were, and telling so is mostly waiting for memory: a graphic, its object, its
    // geometry and its material lie apart. Asking for them a few graphics ahead lets those waits overlap.
    constexpr std::size_t GraphicsAhead = 8;
    constexpr std::size_t PartsAhead = 4;
    constexpr std::size_t PropertiesAhead = 2;
    if (index + GraphicsAhead < items.size())
        PrefetchLines(items[index + GraphicsAhead].Target, 3);
    if (index + PartsAhead < items.size()) {
        const Graphic& graphic = *items[index + PartsAhead].Target;
        graphic.Object().PrefetchPose();
        PrefetchLines(graphic._geometry.get(), 2);
        PrefetchLines(graphic._material.get(), 1);
    }
    if (index + PropertiesAhead < items.size()) {
        if (const Material* material = items[index + PropertiesAhead].Target->_material.get())
            material->PrefetchIds();
    }
}

void CanvasBatcher::UpdateView(const Camera* camera)
{
    const Matrix4x4 worldToScreen = WorldToScreen(camera);
    if (std::exchange(_worldToScreen, worldToScreen) != worldToScreen)
        _viewVersion = ++_resources.ViewChanges;
}

const GraphicGeometry& CanvasBatcher::GeometryOf(Graphic& graphic, float alpha, const Rect& clip, bool masked)
{
    const VertexHelper& mesh = graphic.GetMesh();
    GraphicGeometry::Inputs inputs{
        .MeshVersion = graphic.MeshVersion(),
        .PoseVersion = graphic.Object().PoseVersion(),
        .ViewVersion = _viewVersion,
        .PageGeneration = _resources.Pages.Generation(),
        .Clip = clip,
        .Masked = masked,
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
        const Matrix4x4 toScreen = _worldToScreen * graphic.Object().LocalToWorld();
        const bool transformed = geometry.Transform(inputs, toScreen, mesh, graphic.MainSprite());
        const Material* formerMaterial = std::exchange(geometry.From, inputs).OwnMaterial;
        geometry.Stamp = ++_resources.GeometryBuilds;
        if (!transformed) {
            _formerRuns.swap(geometry.Runs);
            geometry.Build(mesh, graphic.MainSprite(), toScreen, _resources.Pages);
            if (geometry.Runs != _formerRuns || formerMaterial != inputs.OwnMaterial)
                geometry.RunsStamp = geometry.Stamp;
            _formerRuns.clear();
        }
    }
    return geometry;
}

int CanvasBatcher::RoomFor(GraphicGeometry& geometry)
{
    // Exact at first, since most graphics keep their vertex counts. One that has outgrown its room, such as a progress
    // bar that gains corners or a label that counts on, gets a quarter more, which it keeps unless it has shrunk to
    // less than half of it.
    constexpr int LeastSpare = 12;
    const int count = static_cast<int>(geometry.Vertices.size());
    if (geometry.Room == 0 || geometry.Room > 2 * count + LeastSpare)
        geometry.Room = count;
    else if (geometry.Room < count)
        geometry.Room = count + (std::max(LeastSpare, count / 4) + 2) / 3 * 3;
    return geometry.Room;
}

void CanvasBatcher::Lay()
{
    _batches.clear();
    _laidRuns.clear();
    constexpr std::size_t RunsAhead = 4;
    for (std::size_t index = 0; index < _visible.size(); ++index) {
        if (index + RunsAhead < _visible.size())
            PrefetchLines(_visible[index + RunsAhead]->_geometry->Runs.data(), 1);
        const Graphic& graphic = *_visible[index];
        const GraphicGeometry& geometry = *graphic._geometry;
        _laidRuns.push_back(geometry.RunsStamp);
        const MaterialPtr& surface = geometry.From.OwnMaterial ? graphic.GetMaterial() : _resources.PlainMaterial;
        int next = _firsts[index];
        for (const GraphicGeometry::Run& run : geometry.Runs) {
            if (_batches.empty() || _batches.back().Page != run.Page || _batches.back().Surface != surface)
                _batches.push_back({run.Page, surface, next});
            _batches.back().VertexCount += run.VertexCount;
            next += run.VertexCount;
        }
        // The empty triangles of the room left over go with the last run.
        if (!_batches.empty())
            _batches.back().VertexCount += _rooms[index] - static_cast<int>(geometry.Vertices.size());
    }
}

bool CanvasBatcher::FitsTheRooms() const
{
    if (_stamps.size() != _mergedStamps.size())
        return false;
    // A graphic with the stamp it had is the very geometry that was merged into its room.
    for (std::size_t index = 0; index < _visible.size(); ++index) {
        if (_stamps[index] != _mergedStamps[index] &&
            static_cast<int>(_visible[index]->_geometry->Vertices.size()) > _rooms[index])
            return false;
    }
    return true;
}

void CanvasBatcher::Merge()
{
    // While every graphic fits the room it had, only the graphics built again are sent, each into its own room, and
    // the batches stay as they are unless one of those brought other runs or another material to its room.
    if (FitsTheRooms()) {
        bool relay = false;
        for (std::size_t index = 0; index < _visible.size(); ++index) {
            if (_stamps[index] == _mergedStamps[index])
                continue;
            const GraphicGeometry& geometry = *_visible[index]->_geometry;
            const std::vector<CanvasVertex>& vertices = geometry.Vertices;
            const auto first = static_cast<std::size_t>(_firsts[index]);
            _buffer.Replace<CanvasVertex>(first, vertices);
            const auto spare = static_cast<std::size_t>(_rooms[index]) - vertices.size();
            if (_empty.size() < spare)
                _empty.resize(spare);
            _buffer.Replace<CanvasVertex>(first + vertices.size(), std::span(_empty).first(spare));
            relay = relay || geometry.RunsStamp != _laidRuns[index];
        }
        _mergedStamps = _stamps;
        if (relay)
            Lay();
        return;
    }

    _mergedStamps = _stamps;
    _firsts.clear();
    _rooms.clear();
    _vertices.clear();
    for (const Graphic* graphic : _visible) {
        GraphicGeometry& geometry = *graphic->_geometry;
        const int room = RoomFor(geometry);
        _firsts.push_back(static_cast<int>(_vertices.size()));
        _rooms.push_back(room);
        _vertices.insert(_vertices.end(), geometry.Vertices.begin(), geometry.Vertices.end());
        _vertices.resize(static_cast<std::size_t>(_firsts.back() + room));
    }
    Lay();

    while (_indices.size() < _vertices.size())
        _indices.push_back(static_cast<std::uint32_t>(_indices.size()));
    _buffer.Set(_vertices, std::span(_indices).first(_vertices.size()));
}

} // namespace Engine
