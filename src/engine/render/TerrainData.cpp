/*
 * Samples a grid of heights between its points and turns it into a mesh. Normals are derived from
 * interpolated heights, and the mesh takes one for each grid point. The data never changes after
 * the constructor's checks, on which the index arithmetic relies.
 */
#include "engine/render/TerrainData.h"

#include "engine/render/Mesh.h"

#include <stdexcept>

namespace Engine {

TerrainData::TerrainData(Vector3 size, int resolution, std::vector<float> heights)
    : _size(size), _resolution(resolution), _heights(std::move(heights))
{
    // The product is taken in 64 bits so that it can't overflow, and the negated test also refuses
    // NaN sizes.
    if (resolution < 2 || std::ssize(_heights) != std::int64_t{resolution} * resolution || !(size.x > 0 && size.z > 0))
        throw std::invalid_argument("A terrain needs an area, and a square grid of at least 2 x 2 heights.");
}

float TerrainData::GetInterpolatedHeight(float u, float v) const
{
    const Vector2 cell = Vector2(Clamp01(u), Clamp01(v)) * static_cast<float>(_resolution - 1);
    // The last cell starts at _resolution - 2, so column + 1 stays in the grid. With 3 columns, u
    // = 1 gives cell 2, column 1 and weight 1.
    const int column = std::min(FloorToInt(cell.x), _resolution - 2);
    const int row = std::min(FloorToInt(cell.y), _resolution - 2);
    const Vector2 weight = cell - Vector2(column, row);
    return Lerp(Lerp(HeightAt(column, row), HeightAt(column + 1, row), weight.x),
                Lerp(HeightAt(column, row + 1), HeightAt(column + 1, row + 1), weight.x), weight.y);
}

Vector3 TerrainData::GetInterpolatedNormal(float u, float v) const
{
    const float halfCell = 0.5f / static_cast<float>(_resolution - 1);
    const Vector2 at(Clamp01(u), Clamp01(v));
    const Vector2 low = glm::max(at - halfCell, 0.0f);
    const Vector2 high = glm::min(at + halfCell, 1.0f);
    const Vector2 rise(GetInterpolatedHeight(high.x, at.y) - GetInterpolatedHeight(low.x, at.y),
                       GetInterpolatedHeight(at.x, high.y) - GetInterpolatedHeight(at.x, low.y));
    // At an edge one sample is clamped, so the rise is divided by the distance really spanned,
    // half the usual one.
    const Vector2 slope = rise / ((high - low) * Vector2(_size.x, _size.z));
    return glm::normalize(Vector3(-slope.x, 1, -slope.y));
}

MeshPtr TerrainData::BuildMesh() const
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;
    for (int row = 0; row < _resolution; ++row) {
        for (int column = 0; column < _resolution; ++column) {
            const Vector2 uv = Vector2(column, row) / static_cast<float>(_resolution - 1);
            const auto here = static_cast<std::uint32_t>(vertices.size());
            const std::uint32_t beyond = here + _resolution;
            vertices.push_back({.Position = {uv.x * _size.x, HeightAt(column, row), uv.y * _size.z},
                                .Normal = GetInterpolatedNormal(uv.x, uv.y),
                                .Uv = uv});
            // The last row and column start no cell. A 2 x 2 grid gives the triangles 0, 2, 3 and
            // 3, 1, 0.
            if (row + 1 < _resolution && column + 1 < _resolution)
                triangles.insert(triangles.end(), {here, beyond, beyond + 1, beyond + 1, here + 1, here});
        }
    }
    return Mesh::Create("Terrain", std::move(vertices), std::move(triangles));
}

} // namespace Engine
