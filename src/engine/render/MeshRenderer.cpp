/*
 * Turns a mesh and its materials into draw calls, one per sub-mesh that has a material.
 * CombineStatic can bake many renderers' meshes into one joint mesh, after which each renderer
 * keeps a share: its range of sub-meshes, its bounds and the root whose matrix places them. Bounds
 * and calls both go through that share when there is one, and through the renderer's own mesh and
 * object otherwise.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

/// Returns the box around what was added.
Bounds AppendMesh(const Mesh& mesh, const Matrix4x4& transform, std::vector<MeshVertex>& vertices,
                  std::vector<std::vector<std::uint32_t>>& subMeshes)
{
    // Taken before anything is added, as the offset for the new indices: after one cube of 24
    // vertices, the next cube's index 0 becomes 24.
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : mesh.Vertices()) {
        vertex.Position = transform * Vector4(vertex.Position, 1);
        // A fourth component of 0 keeps the translation out, and normalizing undoes the change of
        // length that scale brings.
        vertex.Normal = Normalized(Vector3(transform * Vector4(vertex.Normal, 0)));
        vertices.push_back(vertex);
    }
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        for (std::uint32_t& index : subMeshes.emplace_back(mesh.Triangles(subMesh)))
            index += firstVertex;
    }
    return mesh.LocalBounds().Transformed(transform);
}

} // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh))
{
    SetSharedMaterial(std::move(material));
}

SceneObject& MeshRenderer::CreateCube(SceneObject* parent)
{
    SceneObject& cube = SceneObject::Create("Cube", parent);
    // The mesh is shared but the material is new for each cube, so changing one cube's colour
    // leaves the others alone.
    cube.AddComponent<MeshRenderer>(Mesh::Cube(), Material::Create("Standard"));
    cube.AddComponent<BoxCollider>();
    return cube;
}

void MeshRenderer::CombineStatic(SceneObject& root)
{
    const Matrix4x4 worldToRoot = glm::inverse(root.LocalToWorld());
    const MeshPtr joint = Mesh::Create("Combined Mesh (" + root.Name() + ")");
    std::vector<MeshVertex> vertices;
    std::vector<std::vector<std::uint32_t>> subMeshes;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        // A renderer already in a batch keeps its earlier joint mesh and root.
        if (!renderer->_mesh || renderer->_batch)
            continue;
        // The list's size before appending is where this share begins. Joining two cubes gives
        // them FirstSubMesh 0 and 1, each with a count of 1.
        BatchShare share{&root, static_cast<int>(subMeshes.size()), renderer->_mesh->SubMeshCount()};
        // Must come before the renderer gets its share and the joint mesh, because both the source
        // mesh and MeshToWorld() change with them.
        share.LocalBounds = AppendMesh(*renderer->_mesh, worldToRoot * renderer->MeshToWorld(), vertices, subMeshes);
        renderer->_batch = share;
        renderer->_mesh = joint;
    }

    // Vertices go in first, since SetTriangles checks the indices against them.
    joint->SetVertices(std::move(vertices));
    for (std::size_t index = 0; index < subMeshes.size(); ++index)
        joint->SetTriangles(std::move(subMeshes[index]), static_cast<int>(index));
}

void MeshRenderer::SetSharedMesh(MeshPtr mesh)
{
    // Setting the joint mesh again keeps the share. Another mesh ends it, and the renderer is then
    // placed by its own object again.
    if (mesh == _mesh)
        return;
    _mesh = std::move(mesh);
    _batch.reset();
}

// Joint vertices lie in the root's space, so for a batched renderer the root's matrix applies and
// moving its own object changes nothing.
const Matrix4x4& MeshRenderer::MeshToWorld() const
{
    return _batch && _batch->Root ? _batch->Root->LocalToWorld() : Object().LocalToWorld();
}

void MeshRenderer::PrefetchDrawing() const
{
    // What drawing reads of a mesh, its sub-meshes, bounds, buffer and staleness, lies within its first five lines.
    PrefetchLines(_mesh.get(), 5);
    PrefetchLines(sharedMaterials.data(), 1);
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!_mesh)
        return {Object().Position(), Vector3(0)};
    return (_batch ? _batch->LocalBounds : _mesh->LocalBounds()).Transformed(MeshToWorld());
}

void MeshRenderer::CollectCalls(const Camera&, std::vector<DrawCall>& calls)
{
    if (!_mesh)
        return;
    const int first = _batch ? _batch->FirstSubMesh : 0;
    // The joint mesh may have lost sub-meshes since it was combined. After Clear() it has one, so
    // a share starting at 1 gets a count of 0 and draws nothing.
    const int count = std::min(_batch ? _batch->SubMeshCount : _mesh->SubMeshCount(), _mesh->SubMeshCount() - first);
    for (int index = 0; index < count && index < std::ssize(sharedMaterials); ++index) {
        if (!sharedMaterials[index])
            continue;
        DrawCall& call = calls.emplace_back(NewCall(_mesh->Buffer(), *sharedMaterials[index]));
        // A mesh's only sub-mesh is its whole buffer, as the call has it already, so its indices need not be read.
        if (_mesh->SubMeshCount() > 1) {
            // Materials are numbered from this renderer's first sub-mesh, while the mesh is
            // numbered from its own, hence the added `first`.
            call.FirstIndex = _mesh->FirstIndex(first + index);
            call.IndexCount = static_cast<int>(_mesh->Triangles(first + index).size());
        }
        call.Transform = MeshToWorld();
    }
}

} // namespace Engine
