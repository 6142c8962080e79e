/*
 * Holds geometry as vertices plus one index list per sub-mesh, and builds the shared cube and quad
 * from square faces. Setters check indices against the vertices and mark the buffer stale;
 * Buffer() then joins the lists and refills it when next asked. Vertices must therefore be set
 * before the triangles that use them.
 */
#include "engine/render/Mesh.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

/// Adds a square of side 1 that is seen from where `normal` points.
void AddFace(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& triangles, Vector3 center, Vector3 normal)
{
    // `up` must be at right angles to the normal. Axis::Up would be parallel to a normal along y
    // and make the cross product zero, so those faces take Axis::Forward; sloping normals are not
    // catered for.
    const Vector3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
    const Vector3 right = glm::cross(normal, up);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        vertices.push_back(
            {.Position = center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), .Normal = normal, .Uv = uv});
    // Two triangles share the diagonal from corner 0 to corner 2. For the normal (0, 0, -1),
    // `right` is (1, 0, 0), and the corners run bottom left, top left, top right: clockwise for a
    // viewer looking along z.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

MeshPtr BuildFaces(std::string name, std::initializer_list<Vector3> normals, float distanceFromOrigin)
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;
    for (const Vector3& normal : normals)
        AddFace(vertices, triangles, normal * distanceFromOrigin, normal);
    return Mesh::Create(std::move(name), std::move(vertices), std::move(triangles));
}

// Whoever asks gets these same meshes, so altering one would alter it for all its users.
struct Primitives {
    MeshPtr Cube =
        BuildFaces("Cube", {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}, 0.5f);
    MeshPtr Quad = BuildFaces("Quad", {-Axis::Forward}, 0);
};

bool ReachesBeyond(const std::vector<std::uint32_t>& triangles, std::size_t vertexCount)
{
    return std::ranges::any_of(triangles, [&](std::uint32_t index) { return index >= vertexCount; });
}

} // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)) {}

MeshPtr Mesh::Create(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> triangles)
{
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

MeshPtr Mesh::Cube()
{
    return Global<Primitives>().Cube;
}

MeshPtr Mesh::Quad()
{
    return Global<Primitives>().Quad;
}

VertexBuffer Mesh::NewBuffer()
{
    return VertexBuffer(sizeof(MeshVertex), {{VertexChannel::Position, 3, offsetof(MeshVertex, Position)},
                                             {VertexChannel::Normal, 3, offsetof(MeshVertex, Normal)},
                                             {VertexChannel::Color, 4, offsetof(MeshVertex, Color)},
                                             {VertexChannel::Uv, 2, offsetof(MeshVertex, Uv)}});
}

void Mesh::SetVertices(std::vector<MeshVertex> vertices)
{
    _vertices = std::move(vertices);
    // Triangles that would point past the new vertices are dropped by whole sub-mesh; the emptied
    // sub-mesh stays, so the numbers of the others hold.
    for (auto& triangles : _subMeshes) {
        if (ReachesBeyond(triangles, _vertices.size()))
            triangles.clear();
    }

    // Starts from a real vertex, since starting from zero would stretch the box to the origin. An
    // empty mesh gets an empty box there.
    Vector3 min = _vertices.empty() ? Vector3(0) : _vertices.front().Position;
    Vector3 max = min;
    for (const MeshVertex& vertex : _vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    _bounds = Bounds::FromMinMax(min, max);
    _bufferStale = true;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh)
{
    if (subMesh < 0 || triangles.size() % 3 != 0 || ReachesBeyond(triangles, _vertices.size()))
        throw std::out_of_range(fmt::format("The triangles do not fit the vertices of mesh '{}'.", _name));
    // Grows but never shrinks. Setting sub-mesh 2 on a new mesh makes three, with 0 and 1 empty.
    _subMeshes.resize(std::max(SubMeshCount(), subMesh + 1));
    _subMeshes[subMesh] = std::move(triangles);
    _bufferStale = true;
}

int Mesh::TriangleCount() const
{
    // The first index after the last sub-mesh is the count of all indices: 36 for the cube, so 12
    // triangles.
    return FirstIndex(SubMeshCount()) / 3;
}

void Mesh::Clear()
{
    _subMeshes.assign(1, {});
    // Also resets the bounds and marks the buffer stale.
    SetVertices({});
}

const VertexBuffer& Mesh::Buffer() const
{
    // Clears the flag as it reads it, so several changes between two calls cost one refill.
    if (std::exchange(_bufferStale, false)) {
        std::vector<std::uint32_t> indices;
        for (const auto& triangles : _subMeshes)
            indices.insert(indices.end(), triangles.begin(), triangles.end());
        _buffer.Set(_vertices, indices);
    }
    return _buffer;
}

// `subMesh` may equal SubMeshCount(), which gives the total; anything greater throws from at().
int Mesh::FirstIndex(int subMesh) const
{
    std::size_t first = 0;
    for (int index = 0; index < subMesh; ++index)
        first += _subMeshes.at(index).size();
    return static_cast<int>(first);
}

} // namespace Engine
