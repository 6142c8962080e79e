#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

#include <cstdint>

namespace Engine {

class SceneObject;

/// An id that no other scene object or component of this process has.
int NextInstanceId();

/// A behaviour on a scene object, which owns it. Services come in as Inject members, and other scene parts as Handles.
/// The constructor sees neither: set-up belongs in Awake. What a hook throws is logged and ends only that hook.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    int InstanceId() const { return _instanceId; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed,
    /// and does not start on an inactive object.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

    /// Removes this component, but not its object, at the frame's next safe point.
    void DestroyComponent();

protected:
    /// Once, when the object is first active; a template is whole by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    /// An override must not call this base, which tells the engine to stop calling. Likewise LateUpdate.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only after Awake. The object's other components and its children still exist.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The following also run on inactive objects and while a template is built.
    /// Right after the component was put on its object.
    virtual void OnAttached() {}
    /// This object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    /// This object's own local position, rotation or scale was changed.
    virtual void OnLocalPoseChanged() {}
    /// This object was put on another layer.
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    void SyncWithObject();
    void EnsureStarted();
    void Shutdown();
    bool NeedsFrames() const { return _running && (!_started || _wantsUpdate || _wantsLateUpdate); }

    SceneObject* _object = nullptr;
    int _instanceId = NextInstanceId();
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _listed = false;
};

} // namespace Engine
