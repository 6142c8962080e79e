#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/VertexBuffer.h"

#include <string>

namespace Engine {

struct MeshVertex {
    Vector3 Position{0, 0, 0};
    Vector3 Normal{0, 1, 0};
    /// Color::Packed().
    std::uint32_t Color = 0xFFFFFFFF;
    Vector2 Uv{0, 0};
};

/// Triangles in one sub-mesh per material. A triangle's front is the side from which its corners run clockwise,
/// where cross(b - a, c - a) points.
class Mesh {
public:
    explicit Mesh(std::string name = {});

    static MeshPtr Create(std::string name, std::vector<MeshVertex> vertices = {},
                          std::vector<std::uint32_t> triangles = {});
    /// Shared: a cube of side 1 around the origin.
    static MeshPtr Cube();
    /// Shared: a square of side 1 in the xy plane, seen when looking along z.
    static MeshPtr Quad();
    /// An empty buffer for MeshVertex.
    static VertexBuffer NewBuffer();

    const std::string& Name() const { return _name; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    void SetVertices(std::vector<MeshVertex> vertices);
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const { return _subMeshes.at(subMesh); }
    /// Set the vertices first: an index beyond them throws std::out_of_range.
    void SetTriangles(std::vector<std::uint32_t> triangles, int subMesh = 0);
    int TriangleCount() const;
    const Bounds& LocalBounds() const { return _bounds; }
    void Clear();

    /// All sub-meshes, one after the other.
    const VertexBuffer& Buffer() const;
    int FirstIndex(int subMesh) const;

private:
    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<std::vector<std::uint32_t>> _subMeshes{1};
    Bounds _bounds;
    mutable VertexBuffer _buffer = NewBuffer();
    mutable bool _bufferStale = true;
};

} // namespace Engine
