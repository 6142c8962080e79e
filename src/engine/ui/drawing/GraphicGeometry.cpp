#include "engine/ui/drawing/GraphicGeometry.h"

#include "engine/ui/drawing/SpritePages.h"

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

/// How many of the sprite's pixels fall on one of the screen's.
float Reduction(const Polygon& triangle, const Sprite* sprite)
{
    float reduction = 0;
    for (std::size_t i = 0; sprite && i < 3; ++i) {
        const Corner& from = triangle[i];
        const Corner& to = triangle[(i + 1) % 3];
        const float pixels = glm::length(Vector2(to.Position - from.Position));
        if (pixels > 0)
            reduction = std::max(reduction, glm::length((to.Uv - from.Uv) * sprite->TextureSize()) / pixels);
    }
    return reduction;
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
                _geometry.Whole = _geometry.Projected = false;
                return;
            }
        }
        const UiPaint& paint = vertices[indices[0]].Paint;
        const Sprite* sprite = paint.Picture ? paint.Picture : _mainSprite;
        const float reduction = Reduction(_polygon, sprite);
        // The first triangle decides for all of a sprite, so that slices match and a mask changes nothing.
        if (_sprite != sprite) {
            _sprite = sprite;
            _reduction = reduction;
            _placement.reset();
        }
        if (!IsInsideClip(_polygon)) {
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
        _geometry.Lowest = glm::min(_geometry.Lowest, Vector2(position));
        _geometry.Highest = glm::max(_geometry.Highest, Vector2(position));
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
    ToScreen = toScreen;
    Whole = Projected = true;
    Lowest = Vector2(std::numeric_limits<float>::max());
    Highest = Vector2(std::numeric_limits<float>::lowest());
    Builder builder(*this, mainSprite, toScreen, pages);
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3)
        builder.AddTriangle(mesh.Vertices(), mesh.Indices().subspan(first, 3));
}

bool GraphicGeometry::Shift(const Inputs& inputs, const Matrix4x4& toScreen)
{
    Inputs moved = From;
    moved.PoseVersion = inputs.PoseVersion;
    if (!Projected || moved != inputs)
        return false;
    // Only a projection without perspective, turned and scaled as before, moves every point by the same amount.
    const bool flat = toScreen[0][3] == 0 && toScreen[1][3] == 0 && toScreen[2][3] == 0 && toScreen[3][3] == 1;
    if (!flat || toScreen[0] != ToScreen[0] || toScreen[1] != ToScreen[1] || toScreen[2] != ToScreen[2])
        return false;
    const Vector3 shift = Vector3(toScreen[3]) - Vector3(ToScreen[3]);
    const Vector2 lowest = Lowest + Vector2(shift);
    const Vector2 highest = Highest + Vector2(shift);
    const Rect& clip = inputs.Clip;
    const bool outside =
        highest.x < clip.Min().x || highest.y < clip.Min().y || lowest.x > clip.Max().x || lowest.y > clip.Max().y;
    const bool inside = Whole && lowest.x >= clip.Min().x && lowest.y >= clip.Min().y && highest.x <= clip.Max().x &&
                        highest.y <= clip.Max().y;
    // Shifted out of sight, it stays out of sight.
    if (!(outside && Vertices.empty()) && !inside)
        return false;

    for (CanvasVertex& vertex : Vertices)
        vertex.Position += shift;
    ToScreen = toScreen;
    Lowest = lowest;
    Highest = highest;
    return true;
}

} // namespace Engine
