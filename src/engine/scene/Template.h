#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneObject;

/// A recipe for a scene object: a name and a function that fills the root with components and children.
/// No Awake runs until that function has returned. Copies are the same template.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    const std::string& Name() const;
    /// A new object named "<name>(Clone)", injected from the parent's context.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// Null puts it at the root of the main scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// Likewise, but left inactive, so that no Awake has run yet.
    SceneObject& InstantiateInactive(SceneObject* parent) const;

    explicit operator bool() const { return bool(_recipe); }
    bool operator==(const Template&) const = default;

private:
    struct Recipe {
        std::string Name;
        Builder Build;
    };

    SceneObject& Build(SceneObject* parent, bool forceInactive) const;

    std::shared_ptr<const Recipe> _recipe;
};

} // namespace Engine
