/*
 * Gives scene objects meshes that are drawn once per name and then shared, all with one material.
 * AddFlatMesh goes through AddMesh and SharedMesh to the MeshLibrary, which holds both.
 */
#include "content/kit/MeshObjects.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

struct MeshLibrary {
    MaterialPtr SharedMaterial = Material::Create("Standard");
    std::map<std::string, MeshPtr> Meshes;
};

} // namespace

MaterialPtr WorldMaterial()
{
    return Global<MeshLibrary>().SharedMaterial;
}

MeshPtr SharedMesh(const std::string& name, const Drawing& drawing, Faces faces)
{
    // The name alone is the key: a later call with the same name gets the first mesh, whatever its
    // drawing or faces. The reference makes the assignment below fill the map's own entry.
    MeshPtr& mesh = Global<MeshLibrary>().Meshes[name];
    if (!mesh) {
        MeshBuilder builder;
        drawing(builder.Origin());
        mesh = builder.Build(name, faces);
    }
    return mesh;
}

MeshRenderer& AddMesh(SceneObject& parent, const std::string& name, const Drawing& drawing, Faces faces)
{
    return parent.CreateChild(name).AddComponent<MeshRenderer>(SharedMesh(name, drawing, faces), WorldMaterial());
}

MeshRenderer& AddFlatMesh(SceneObject& parent, const std::string& name, const Drawing& drawing)
{
    MeshRenderer& renderer = AddMesh(parent, name, drawing);
    renderer.shadowCastingMode = ShadowCastingMode::Off;
    return renderer;
}

} // namespace Zavrinto::Content
