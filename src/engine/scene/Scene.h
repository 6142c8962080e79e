#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace Engine {

/// What a scene holds. Loading builds its objects, installs and creates its services, wakes the objects, and then
/// initialises the services.
struct SceneDefinition {
    std::string Name;
    std::function<void(Scene&)> Build;
    /// Optional: the bindings of the scene's own context.
    std::function<void(Container&)> Install;
};

/// A set of root objects with a context of services, loaded and unloaded as one. The SceneManager owns it.
class Scene final : public Owner {
public:
    Scene(std::string name, Container* parentContext);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    Container& Context() const { return *_context; }
    /// A root that the definition makes while it builds the scene can be instantiated again: its Source builds the
    /// definition once more with the new object in its place, and throws the other roots away unwoken.
    SceneObject& CreateObject(std::string name);
    /// A copy, safe to walk while the scene changes.
    std::vector<SceneObject*> Roots() const;

private:
    friend class SceneManager;
    friend class SceneObject;

    void Populate(const SceneDefinition& definition);
    /// Fills `root` as the definition's root of that ordinal.
    static void BuildRoot(const std::shared_ptr<const SceneDefinition>& definition, int ordinal, SceneObject& root);
    /// Disposes the context, destroys the objects, and only then the services.
    void Clear();

    std::string _name;
    std::unique_ptr<Container> _context;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _loading = false;
    /// While a definition builds the scene, and how many roots it has made so far.
    std::shared_ptr<const SceneDefinition> _building;
    int _builtRoots = 0;
    /// Takes the place of the root of that ordinal while one root is built again.
    SceneObject* _standIn = nullptr;
    int _standInOrdinal = -1;
};

} // namespace Engine
