#pragma once

#include "engine/render/Mesh.h"

namespace Zavrinto::Modules {

/// Builds, and owns, a mesh of horizontal rectangles that face up.
class QuadMeshHelper {
public:
    explicit QuadMeshHelper(std::string meshName);

    /// Null after Destroy.
    const Engine::MeshPtr& GetMesh() const { return _mesh; }
    /// `height` below the centre; the size's y is not used.
    void AddXZQuad(Engine::Vector3 center, Engine::Vector3 size, float height);
    void Clear(bool clearMesh);
    /// Hands the quads so far to the mesh.
    void Upload();
    void Destroy();

private:
    Engine::MeshPtr _mesh;
    std::vector<Engine::MeshVertex> _vertices;
    std::vector<std::uint32_t> _triangles;
};

} // namespace Zavrinto::Modules
