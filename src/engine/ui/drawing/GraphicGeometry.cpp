#include "engine/ui/drawing/GraphicGeometry.h"

#include "engine/ui/drawing/SpritePages.h"

#include <array>
#include <limits>

namespace Engine {

namespace {

/// A vertex whose parts can all be blended, for cutting.
struct Corner {
    Vector3 Position;
    Engine::Color Color;
    Vector2 Uv;
    Vector4 ExtraUv;
};

Corner Blend(const Corner& a, const Corner& b, float t)
{
    return {Lerp(a.Position, b.Position, t), Lerp(a.Color, b.Color, t), Lerp(a.Uv, b.Uv, t),
            Lerp(a.ExtraUv, b.ExtraUv, t)};
}

using Polygon = std::vector<Corner>;

/// Keeps what lies on one side of a line along an axis: above `limit` for side 1, below for -1.
void Cut(Polygon& polygon, int axis, float limit, float side)
{
    const auto depthInside = [&](const Corner& corner) { return (corner.Position[axis] - limit) * side; };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depthInside(corner) >= 0; }))
        return;

    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (depthInside(from) >= 0)
            kept.push_back(from);
        if (depthInside(from) * depthInside(to) < 0)
            kept.push_back(Blend(from, to, depthInside(from) / (depthInside(from) - depthInside(to))));
    }
    polygon.assign(kept.begin(), kept.end());
}

/// How many of the sprite's pixels fall on one of the screen's, for a triangle at `positions` with these texture
/// coordinates.
float Reduction(const std::array<Vector2, 3>& positions, const std::array<Vector2, 3>& uvs, const Sprite* sprite)
{
    float reduction = 0;
    for (std::size_t i = 0; sprite && i < 3; ++i) {
        const std::size_t next = (i + 1) % 3;
        const float pixels = glm::length(positions[next] - positions[i]);
        if (pixels > 0)
            reduction = std::max(reduction, glm::length((uvs[next] - uvs[i]) * sprite->TextureSize()) / pixels);
    }
    return reduction;
}

bool IsWhollyOutside(const Rect& bounds, const Rect& clip)
{
    return bounds.Max().x < clip.Min().x || bounds.Max().y < clip.Min().y || bounds.Min().x > clip.Max().x ||
           bounds.Min().y > clip.Max().y;
}

const Sprite* SpriteOf(const UiPaint& paint, const Sprite* mainSprite)
{
    return paint.Picture ? paint.Picture : mainSprite;
}

/// The factor and offset that turn a distance into coverage, with an edge about one screen pixel wide.
Vector2 EdgeOf(const Sprite* sprite, const UiPaint& paint, float reduction)
{
    if (!sprite || !sprite->IsDistanceField())
        return {1, 0};
    constexpr float NarrowestEdge = 0.05f;
    constexpr float EdgePixels = 0.9f;
    const SpriteOptions& field = sprite->Options();
    const float width = std::max(NarrowestEdge, reduction * EdgePixels + 2 * paint.Softness * field.PixelsPerUnit);
    const float offset = (paint.Dilation * field.PixelsPerUnit - field.DistanceRange) / width + 0.5f;
    return {2 * field.DistanceRange / width, std::min(offset, 0.0f)};
}

class Builder {
public:
    Builder(GraphicGeometry& geometry, const Sprite* mainSprite, const Matrix4x4& toScreen, SpritePages& pages)
        : _geometry(geometry), _from(geometry.From), _mainSprite(mainSprite), _toScreen(toScreen), _pages(pages)
    {}

    void AddTriangle(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices)
    {
        _polygon.clear();
        for (const std::uint32_t index : indices) {
            if (!AddCorner(vertices[index])) {
                _geometry.Whole = false;
                return;
            }
        }
        const UiPaint& paint = vertices[indices[0]].Paint;
        const Sprite* sprite = SpriteOf(paint, _mainSprite);
        const float reduction =
            Reduction({Vector2(_polygon[0].Position), Vector2(_polygon[1].Position), Vector2(_polygon[2].Position)},
                      {_polygon[0].Uv, _polygon[1].Uv, _polygon[2].Uv}, sprite);
        // The first triangle decides for all of a sprite, so that slices match and a mask changes nothing.
        if (_sprite != sprite) {
            _sprite = sprite;
            _reduction = reduction;
            _placement.reset();
            if (sprite && !sprite->IsDistanceField())
                _geometry.PackedBySize = true;
        }
        if (_from.Masked && !IsInsideClip(_polygon)) {
            _geometry.Whole = false;
            for (const int axis : {0, 1}) {
                Cut(_polygon, axis, _from.Clip.Min()[axis], 1);
                Cut(_polygon, axis, _from.Clip.Max()[axis], -1);
            }
        }
        if (_polygon.size() >= 3)
            AddPolygon({EdgeOf(sprite, paint, reduction), _from.Desaturation, _from.Highlight});
    }

private:
    /// Whether cutting leaves all of it.
    bool IsInsideClip(const Polygon& polygon) const
    {
        const Vector2 low = _from.Clip.Min();
        const Vector2 high = _from.Clip.Max();
        return std::ranges::all_of(polygon, [&](const Corner& corner) {
            return corner.Position.x >= low.x && corner.Position.y >= low.y && corner.Position.x <= high.x &&
                   corner.Position.y <= high.y;
        });
    }

    /// False for a point behind the camera, or for none at all.
    bool AddCorner(const UiVertex& vertex)
    {
        const Vector4 point = _toScreen * Vector4(vertex.Position, 1);
        if (!(point.w > 0) || !std::isfinite(point.x + point.y))
            return false;
        const Vector3 position = Vector3(point) / point.w;
        _polygon.push_back({position, vertex.Color * _from.Tint, vertex.Uv0, {vertex.Uv1, vertex.Uv2}});
        return true;
    }

    void AddPolygon(Vector4 shading)
    {
        if (!_placement)
            _placement = !*_sprite && _from.OwnMaterial ? SpritePages::Placement{} : _pages.Place(*_sprite, _reduction);
        if (_geometry.Runs.empty() || _geometry.Runs.back().Page != _placement->Page)
            _geometry.Runs.push_back({_placement->Page});

        for (std::size_t i = 1; i + 1 < _polygon.size(); ++i) {
            for (const Corner* corner : {&_polygon[0], &_polygon[i], &_polygon[i + 1]}) {
                const Vector4 uv{_placement->Uv.Min() + corner->Uv * _placement->Uv.Size(), corner->Uv};
                _geometry.Vertices.push_back({corner->Position, corner->Color.Packed(), uv, corner->ExtraUv, shading});
            }
            _geometry.Runs.back().VertexCount += 3;
        }
    }

    GraphicGeometry& _geometry;
    const GraphicGeometry::Inputs& _from;
    const Sprite* _mainSprite;
    const Matrix4x4& _toScreen;
    SpritePages& _pages;
    Polygon _polygon;
    /// The sprite of the latest triangle; placed only once some of it is seen.
    std::optional<const Sprite*> _sprite;
    std::optional<SpritePages::Placement> _placement;
    float _reduction = 1;
};

} // namespace

void GraphicGeometry::Build(const VertexHelper& mesh, const Sprite* mainSprite, const Matrix4x4& toScreen,
                            SpritePages& pages)
{
    Vertices.clear();
    Runs.clear();
    Whole = true;
    PackedBySize = false;
    PlacedBy = toScreen;
    LocalLowest = Vector3(std::numeric_limits<float>::max());
    LocalHighest = Vector3(std::numeric_limits<float>::lowest());
    for (const UiVertex& vertex : mesh.Vertices()) {
        LocalLowest = glm::min(LocalLowest, vertex.Position);
        LocalHighest = glm::max(LocalHighest, vertex.Position);
    }
    // Beyond the screen, it has nothing to show.
    if (!From.Masked && IsWhollyOutside(ScreenBounds(toScreen), From.Clip))
        return;
    Builder builder(*this, mainSprite, toScreen, pages);
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3)
        builder.AddTriangle(mesh.Vertices(), mesh.Indices().subspan(first, 3));
}

bool GraphicGeometry::Transform(const Inputs& inputs, const Matrix4x4& toScreen, const VertexHelper& mesh,
                                const Sprite* mainSprite)
{
    Inputs moved = From;
    moved.PoseVersion = inputs.PoseVersion;
    moved.ViewVersion = inputs.ViewVersion;
    // Without perspective every point lands where the build would have put it, whatever the turn or scale.
    const bool flat = toScreen[0][3] == 0 && toScreen[1][3] == 0 && toScreen[2][3] == 0 && toScreen[3][3] == 1;
    if (moved != inputs || !flat)
        return false;

    const Rect bounds = ScreenBounds(toScreen);
    const Vector2 lowest = bounds.Min();
    const Vector2 highest = bounds.Max();
    const Rect& clip = inputs.Clip;
    const bool outside = IsWhollyOutside(bounds, clip);
    const std::span<const std::uint32_t> indices = mesh.Indices();
    // Out of sight, it stays out of sight.
    if (Vertices.empty() && (outside || indices.empty()))
        return true;
    const bool inside =
        lowest.x >= clip.Min().x && lowest.y >= clip.Min().y && highest.x <= clip.Max().x && highest.y <= clip.Max().y;
    // Only then does each vertex stand for one corner of the mesh.
    if (!Whole || !(inputs.Masked ? inside : !outside) || Vertices.size() != indices.size())
        return false;

    const auto place = [&](std::size_t vertex) {
        return Vector3(toScreen * Vector4(mesh.Vertices()[indices[vertex]].Position, 1));
    };
    const auto uvs = [&](std::size_t first) {
        return std::array{Vector2(Vertices[first].Uv.z, Vertices[first].Uv.w),
                          Vector2(Vertices[first + 1].Uv.z, Vertices[first + 1].Uv.w),
                          Vector2(Vertices[first + 2].Uv.z, Vertices[first + 2].Uv.w)};
    };
    // Moved without a turn or a change of size, every triangle keeps its size on the screen, and so its packing and
    // its letters' edges.
    if (PlacedBy[0] == toScreen[0] && PlacedBy[1] == toScreen[1] && PlacedBy[2] == toScreen[2]) {
        for (std::size_t vertex = 0; vertex < indices.size(); ++vertex)
            Vertices[vertex].Position = place(vertex);
        PlacedBy = toScreen;
        return true;
    }
    // A sprite is packed at the size its first triangle asks for, which must not change. Letters and plain colour are
    // packed at one size only.
    std::optional<const Sprite*> packed;
    for (std::size_t first = 0; PackedBySize && first < indices.size(); first += 3) {
        const Sprite* sprite = SpriteOf(mesh.Vertices()[indices[first]].Paint, mainSprite);
        if (std::exchange(packed, sprite) == sprite || !sprite || sprite->IsDistanceField())
            continue;
        const float was = Reduction({Vector2(Vertices[first].Position), Vector2(Vertices[first + 1].Position),
                                     Vector2(Vertices[first + 2].Position)},
                                    uvs(first), sprite);
        const float is = Reduction({Vector2(place(first)), Vector2(place(first + 1)), Vector2(place(first + 2))},
                                   uvs(first), sprite);
        if (SpritePages::StepOf(sprite, was) != SpritePages::StepOf(sprite, is))
            return false;
    }

    PlacedBy = toScreen;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        for (std::size_t vertex = first; vertex < first + 3; ++vertex)
            Vertices[vertex].Position = place(vertex);
        // A letter's edge stays one screen pixel wide.
        const UiPaint& paint = mesh.Vertices()[indices[first]].Paint;
        const Sprite* sprite = SpriteOf(paint, mainSprite);
        if (!sprite || !sprite->IsDistanceField())
            continue;
        const Vector2 edge = EdgeOf(sprite, paint,
                                    Reduction({Vector2(Vertices[first].Position), Vector2(Vertices[first + 1].Position),
                                               Vector2(Vertices[first + 2].Position)},
                                              uvs(first), sprite));
        for (std::size_t vertex = first; vertex < first + 3; ++vertex) {
            Vertices[vertex].Shading.x = edge.x;
            Vertices[vertex].Shading.y = edge.y;
        }
    }
    return true;
}

Rect GraphicGeometry::ScreenBounds(const Matrix4x4& toScreen) const
{
    Vector2 lowest(std::numeric_limits<float>::max());
    Vector2 highest(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1 ? LocalHighest : LocalLowest).x, (corner & 2 ? LocalHighest : LocalLowest).y,
                            (corner & 4 ? LocalHighest : LocalLowest).z};
        const Vector2 point(toScreen * Vector4(local, 1));
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    return Rect::FromMinMax(lowest, highest);
}

} // namespace Engine
