#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class AnimationPlayer;
class Image;
} // namespace Engine

namespace Zavrinto::Game {

/// One stop on the hand's way.
struct TutorialDragData {
    Engine::Handle<Engine::SceneObject> TutorialObject;
    Engine::Vector3 Offset{0, 0, 0};
    /// Euler angles in degrees.
    Engine::Vector3 Rotation{0, 0, 0};
};

/// The pointing hand of the tutorial panel and the guidance arrow. Its object is the fingertip, and its clips switch
/// on the children that they need.
class TutorialHandView final : public Engine::Component {
public:
    Engine::AnimationClip dragAnimation;
    Engine::AnimationClip tapAnimation;
    Engine::Handle<Engine::Image> handImage;
    Engine::Handle<Engine::AnimationPlayer> handAnimation;

    /// The middle of an element of a screen canvas, in the world; for anything else, its point on the screen.
    static Engine::Vector3 GetObjectScreenPosition(const Engine::SceneObject& object);

    /// Taps on the object wherever that goes. Does nothing for null.
    void PlayTapAnimation(Engine::SceneObject* targetObject, Engine::Vector3 targetOffset,
                          Engine::Vector3 targetRotation);
    /// Goes along the stops again and again, where they are now. Does nothing unless there are two, and all exist.
    void PlayDragAnimation(const std::vector<TutorialDragData>& dragMovement, float handDragAnimationDuration);
    void HideHand();
    /// What it is tapping on, if anything.
    Engine::SceneObject* TargetObject() const { return _targetObject; }

private:
    void LateUpdate() override;
    void OnDisable() override { HideHand(); }
    void Show(const Engine::AnimationClip& clip, Engine::Vector3 position, Engine::Vector3 rotation);

    Engine::Sequence _handDragSequence;
    Engine::Handle<Engine::SceneObject> _targetObject;
    Engine::Vector3 _targetOffset{0, 0, 0};
};

} // namespace Zavrinto::Game
