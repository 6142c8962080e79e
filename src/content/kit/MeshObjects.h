#pragma once

#include "content/kit/MeshBuilder.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Zavrinto::Content {

/// The one material that all vertex-coloured meshes share.
Engine::MaterialPtr WorldMaterial();

/// Draws the mesh the first time its name is asked for, and keeps it for the run.
Engine::MeshPtr SharedMesh(const std::string& name, const Drawing& drawing, Faces faces = Faces::All);

/// A child that shows the shared mesh of this name.
Engine::MeshRenderer& AddMesh(Engine::SceneObject& parent, const std::string& name, const Drawing& drawing,
                              Faces faces = Faces::All);
/// Likewise for ground, which casts no shadow.
Engine::MeshRenderer& AddFlatMesh(Engine::SceneObject& parent, const std::string& name, const Drawing& drawing);

} // namespace Zavrinto::Content
