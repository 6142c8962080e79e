#pragma once

#include "engine/core/Prefetch.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Container;
class Scene;

/// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { LocalPose, WorldPose };

/// A node of a scene: a name, a transform, components and children, which it owns. Keep it in a Handle.
class SceneObject final : public Owner {
public:
    /// Null puts it at the root of the main scene, or of the persistent one while no main scene is loaded.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateChild(std::string name) { return Create(std::move(name), this); }

    /// Use Create.
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    /// At the frame's next safe point, which comes before drawing. Until then nothing changes.
    void Destroy();
    /// Runs the hooks and empties every Handle now; the memory still lasts until the safe point.
    void DestroyImmediate();
    /// True from either call on.
    bool IsDestroyPending() const { return _destroyPending; }
    /// Moves it to the root of the scene that is never unloaded.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/Name".
    std::string Path() const;
    int InstanceId() const { return _instanceId; }
    int Layer() const { return _layer; }
    /// A new child starts on its parent's layer.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    Scene& GetScene() const { return *_scene; }
    /// The template that it is an instance of, if it is the root of one.
    const Template& Source() const { return _source; }
    /// The context that new components and children are injected from; the parent's at creation.
    Container* Context() const;
    void SetContext(Container& context);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs Awake, OnEnable and OnDisable before it returns, on parents before their children.
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
    /// Also true for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy, safe to walk while the hierarchy changes.
    std::vector<SceneObject*> Children() const;
    /// A descendant by its slash-separated path from here, active or not.
    SceneObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    const Matrix4x4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Differs from every earlier reading once the world matrix has changed.
    std::uint32_t PoseVersion() const;
    /// Asks the processor to fetch what PoseVersion reads, for a loop over many objects to wait less.
    void PrefetchPose() const { PrefetchLines(&_localToWorld, 2); }

    /// On an active object, Awake and OnEnable run before it returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        std::unique_ptr<T> component;
        {
            const InjectionScope scope(Context(), TypeIdOf<T>());
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// T is a component class or an interface; null when there is none.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// On this object or the nearest ancestor, active or not.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Depth first, beginning with this object whether it is active or not.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->_activeSelf)
                found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        AppendComponentsInChildren(found, inactive);
        return found;
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Template;

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, Inactive inactive) const
    {
        AppendComponents(found);
        for (const auto& child : _children) {
            if (inactive == Inactive::Include || child->_activeSelf)
                child->AppendComponentsInChildren(found, inactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    Siblings& GetSiblings() const;
    std::unique_ptr<SceneObject> Unlink();
    void MoveTo(Scene& scene, SceneObject* parent, Keep keep);
    void RefreshActive();
    void Notify(void (Component::*hook)());
    void InvalidateWorld();
    void PoseChanged();
    template <class Visit>
    void ForEachInTree(Visit visit);

    std::string _name;
    int _instanceId = NextInstanceId();
    int _layer = 0;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    Handle<Container> _context;
    Template _source;
    std::vector<std::unique_ptr<Component>> _components;
    Siblings _children;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4x4 _localToWorld;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _worldDirty = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _destroyPending = false;
    bool _dying = false;
};

} // namespace Engine
