#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <vector>

namespace Engine {

/// A square grid of heights that reaches from a terrain's origin along x and z. `u` and `v` run from 0 to 1 over it.
class TerrainData {
public:
    /// `heights` has `resolution` rows along z, each of `resolution` shares of size.y. Throws std::invalid_argument.
    TerrainData(Vector3 size, int resolution, std::vector<float> heights);

    Vector3 Size() const { return _size; }
    int Resolution() const { return _resolution; }
    Bounds LocalBounds() const { return {_size / 2.0f, _size}; }
    float GetInterpolatedHeight(float u, float v) const;
    Vector3 GetInterpolatedNormal(float u, float v) const;
    MeshPtr BuildMesh() const;

private:
    float HeightAt(int column, int row) const { return _heights[row * _resolution + column] * _size.y; }

    Vector3 _size;
    int _resolution;
    std::vector<float> _heights;
};

using TerrainDataPtr = std::shared_ptr<const TerrainData>;

} // namespace Engine
