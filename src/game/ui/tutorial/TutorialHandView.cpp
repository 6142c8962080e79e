/*
 * Puts a pointing hand on tutorial targets, either tapping on one object or dragging along
 * several. A tap keeps its target and follows it in LateUpdate, while a drag works out its points
 * once and leaves the movement to an endless tween sequence. HideHand ends both, and disabling the
 * view calls it too.
 */
#include "game/ui/tutorial/TutorialHandView.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Game {

using namespace Engine;

Vector3 TutorialHandView::GetObjectScreenPosition(const SceneObject& object)
{
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* canvas = object.GetComponentInParent<Canvas>();
    // Objects in the world have to be projected by the main camera. Elements of other canvases are
    // not, and the middle of their rectangle is used because their position is that of the pivot.
    if (!rect || (canvas && canvas->GetRenderMode() == RenderMode::WorldSpace))
        return Require(Camera::Main(), "The main camera").WorldToScreenPoint(object.Position());
    return object.TransformPoint(Vector3(rect->GetRect().Center(), 0));
}

void TutorialHandView::PlayTapAnimation(SceneObject* targetObject, Vector3 targetOffset, Vector3 targetRotation)
{
    if (!targetObject)
        return;
    _targetObject = targetObject;
    _targetOffset = targetOffset;
    Show(tapAnimation, GetObjectScreenPosition(*targetObject) + targetOffset, targetRotation);
}

void TutorialHandView::PlayDragAnimation(const std::vector<TutorialDragData>& dragMovement,
                                         float handDragAnimationDuration)
{
    const auto isMissing = [](const TutorialDragData& stop) { return !stop.TutorialObject; };
    if (dragMovement.size() < 2 || std::ranges::any_of(dragMovement, isMissing))
        return;

    const auto pointOf = [](const TutorialDragData& stop) {
        return GetObjectScreenPosition(*stop.TutorialObject) + stop.Offset;
    };
    // Tweens left from an earlier drag would go on pulling the hand along the old way.
    Tweens::Kill(Object());
    Show(dragAnimation, pointOf(dragMovement.front()), dragMovement.front().Rotation);

    _handDragSequence = Sequence(Object());
    // The first stop is skipped because Show has already put the hand there. Stops A, B and C with
    // a duration of 1 s give two moves, A to B and then B to C, so a round lasts 2 s.
    for (const TutorialDragData& stop : std::span(dragMovement).subspan(1)) {
        _handDragSequence.Append(Tweens::Move(Object(), pointOf(stop), handDragAnimationDuration));
        _handDragSequence.Insert(0, Tweens::Rotate(Object(), stop.Rotation, handDragAnimationDuration));
    }
    _handDragSequence.SetLoops(Tween::Endless);
}

void TutorialHandView::HideHand()
{
    // The clips switch children on, so stopping the player alone could leave some visible.
    for (SceneObject* child : Object().Children())
        child->SetActive(false);
    Tweens::Kill(Object());
    _handDragSequence.Kill();
    // Ends the following in LateUpdate, which would otherwise keep moving the hidden hand.
    _targetObject = nullptr;
    // Both are gone already when the view is being destroyed.
    if (handAnimation)
        handAnimation->Stop();
    if (handImage)
        handImage->SetEnabled(false);
}

void TutorialHandView::LateUpdate()
{
    // A destroyed target empties the handle, and the hand then stays at its last place.
    if (_targetObject)
        Object().SetPosition(GetObjectScreenPosition(*_targetObject) + _targetOffset);
}

void TutorialHandView::Show(const AnimationClip& clip, Vector3 position, Vector3 rotation)
{
    Object().SetPosition(position);
    Object().SetRotation(Euler(rotation));
    handImage->SetEnabled(true);
    handAnimation->Play(clip);
}

} // namespace Zavrinto::Game
