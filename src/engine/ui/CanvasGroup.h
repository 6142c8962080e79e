#pragma once

#include "engine/math/Numbers.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Fades its object and everything below it, and decides whether they are hit and may be used. Groups multiply.
class CanvasGroup final : public Component {
public:
    /// Whether no group on the object or above it is set to not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// When false, pointers pass through everything in the group.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// When true, pointers also pass through the group until its own alpha is full: a group that fades in takes taps
    /// only once its fade has ended, and one that starts to fade out stops taking them at once. For groups that
    /// come and go, so that what cannot be seen cannot be tapped.
    bool HitOnlyWhenOpaque() const { return _hitOnlyWhenOpaque; }
    void SetHitOnlyWhenOpaque(bool only) { _hitOnlyWhenOpaque = only; }
    /// Whether pointers stop at the group now, before those around it have a say.
    bool CatchesPointers() const { return _blocksRaycasts && (!_hitOnlyWhenOpaque || _alpha >= 1); }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifyListeners() const;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _hitOnlyWhenOpaque = false;
    bool _ignoreParentGroups = false;
};

/// An active component that hears when CanvasGroup::AllowsInteraction may have changed for its object.
class ICanvasGroupListener {
public:
    virtual ~ICanvasGroupListener() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

} // namespace Engine
