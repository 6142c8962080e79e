/*
 * Builds an object from a shared recipe while its root is held inactive, then releases the hold so
 * that the finished tree wakes together.
 */
#include "engine/scene/Template.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(std::move(name), std::move(build)))
{}

const std::string& Template::Name() const
{
    return Require(_recipe, "The template").Name;
}

SceneObject& Template::Instantiate(SceneObject& parent) const
{
    return Build(&parent, false);
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    return Build(parent, false);
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const
{
    return Build(parent, true);
}

SceneObject& Template::Build(SceneObject* parent, bool forceInactive) const
{
    SceneObject& root = SceneObject::Create(Name() + "(Clone)", parent);
    root._source = *this;
    // Set before the builder runs, so that whatever it adds below the root starts inactive.
    root._underConstruction = true;
    root.RefreshActive();
    try {
        _recipe->Build(root);
    } catch (...) {
        root.DestroyImmediate();
        throw;
    }
    // Switched off before the hold is lifted, or the refresh below would activate the tree.
    if (forceInactive)
        root.SetActive(false);
    root._underConstruction = false;
    root.RefreshActive();
    return root;
}

} // namespace Engine
