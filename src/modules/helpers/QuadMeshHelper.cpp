/*
 * Collects rectangles in vertex and index lists, and Upload copies them to the mesh as a whole.
 * Added quads stay invisible until then, and further ones extend the same lists until Clear.
 */
#include "modules/helpers/QuadMeshHelper.h"

#include "engine/core/Exceptions.h"
#include "modules/helpers/GeneratedAssetsHelper.h"

namespace Zavrinto::Modules {

using namespace Engine;

QuadMeshHelper::QuadMeshHelper(std::string meshName) : _mesh(GeneratedAssetsHelper::CreateMesh(std::move(meshName))) {}

void QuadMeshHelper::AddXZQuad(Vector3 center, Vector3 size, float height)
{
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const float x = size.x / 2;
    const float z = size.z / 2;
    for (const Vector2& corner : {Vector2(-x, -z), Vector2(-x, z), Vector2(x, z), Vector2(x, -z)})
        _vertices.push_back({center - Vector3(corner.x, height, corner.y), Axis::Up});
    // Indices count on from the vertices already there: the second quad uses 4, 5, 6 and 6, 7, 4.
    _triangles.insert(_triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void QuadMeshHelper::Clear(bool clearMesh)
{
    _vertices.clear();
    _triangles.clear();
    // Without this, the mesh keeps showing the last upload.
    if (clearMesh)
        Require(_mesh, "The mesh").Clear();
}

void QuadMeshHelper::Upload()
{
    Mesh& mesh = Require(_mesh, "The mesh");
    // Emptied first, so old triangles never meet a vertex list too short for them.
    mesh.Clear();
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_triangles);
}

void QuadMeshHelper::Destroy()
{
    GeneratedAssetsHelper::Destroy(_mesh);
}

} // namespace Zavrinto::Modules
