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
    SceneObject& CreateObject(std::string name);
    /// A copy, safe to walk while the scene changes.
    std::vector<SceneObject*> Roots() const;

    /// Runs the definition's Build once more, in a scene of its own that never wakes, and takes out the first root
    /// that `wanted` accepts: switched off, at the root of the main scene and injected from its context. The other
    /// roots are destroyed with that scene, unwoken, before this returns; so are all of them when none is accepted,
    /// which gives null. Install does not run, and what Build makes outside its scene is made for real.
    static SceneObject* BuildOneRoot(const SceneDefinition& definition,
                                     const std::function<bool(const SceneObject&)>& wanted);

private:
    friend class SceneManager;
    friend class SceneObject;

    void Populate(const SceneDefinition& definition);
    /// Disposes the context, destroys the objects, and only then the services.
    void Clear();

    std::string _name;
    std::unique_ptr<Container> _context;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _loading = false;
    /// Where the roots are injected from, when not from this scene's own context.
    Container* _rootContext = nullptr;
};

} // namespace Engine
