/*
 * Turns the events of the first finger into calls on the touchable object under it and messages on
 * the hub. Initialize attaches the four handlers and Dispose detaches them. A handler finds the
 * object with a ray from the camera and calls it only if it implements the interface for that
 * gesture, while the "anywhere" messages do not depend on a hit. Two flags carry the state of a
 * press from one handler to another until OnFingerUp clears them.
 */
#include "modules/touch/WorldTouchHandler.h"

#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "modules/camera/CameraController.h"
#include "modules/touch/ITouchableObject.h"
#include "modules/touch/WorldTouchHandlerMessage.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Modules {

using namespace Engine;
using Message = WorldTouchHandlerMessage;

namespace {

// The interface is no Component itself, so this casts across to the other base; a touchable that
// is not a Component throws std::bad_cast.
SceneObject* ObjectOf(ITouchableObject& touchable)
{
    return &dynamic_cast<Component&>(touchable).Object();
}

} // namespace

// By default a press counts as long from the input's tap threshold on.
WorldTouchHandler::WorldTouchHandler()
    : layerMask(Physics::DefaultRaycastLayers), longTapThreshold(TouchInput::Instance().TapThreshold)
{}

void WorldTouchHandler::Initialize()
{
    TouchInput& touch = TouchInput::Instance();
    touch.OnFingerDown.Add(this, &WorldTouchHandler::OnFingerDown);
    touch.OnFingerHeld.Add(this, &WorldTouchHandler::OnFingerHeld);
    touch.OnFingerUp.Add(this, &WorldTouchHandler::OnFingerUp);
    touch.OnFingerTap.Add(this, &WorldTouchHandler::OnFingerTap);
}

void WorldTouchHandler::Dispose()
{
    TouchInput& touch = TouchInput::Instance();
    touch.OnFingerDown.RemoveAll(this);
    touch.OnFingerHeld.RemoveAll(this);
    touch.OnFingerUp.RemoveAll(this);
    touch.OnFingerTap.RemoveAll(this);
}

ITouchableObject* WorldTouchHandler::GetTouchableObjectWithRaycast(const Finger& finger) const
{
    const CameraController* controller = _cameraController.TryGet();
    if (!controller)
        return nullptr;
    const auto hit = Physics::Raycast(finger.GetRay(controller->Camera()), UnlimitedDistance, layerMask);
    // The search goes up from the collider that was hit, so a child's collider leads to the
    // touchable on its parent.
    return hit ? hit->Target->Object().GetComponentInParent<ITouchableObject>() : nullptr;
}

void WorldTouchHandler::OnFingerDown(const Finger& finger)
{
    if (finger.Index != 0)
        return;
    if (finger.IsOverUi) {
        // Remembered so that a press begun on the UI does not count as a tap in the world.
        _wasFingerDownOverUi = true;
        return;
    }
    // The cast gives null both when nothing was hit and when the object does not handle this
    // gesture.
    if (auto* touched = dynamic_cast<ITouchableObjectDown*>(GetTouchableObjectWithRaycast(finger)))
        touched->OnTouchObjectDown();
    _messageHubService->Publish(Message::TouchDownAnywhereMessage{.Finger = finger});
}

void WorldTouchHandler::OnFingerHeld(const Finger& finger)
{
    if (finger.Index != 0 || finger.IsOverUi || _wasFingerLongTapTriggered || finger.Age < longTapThreshold)
        return;
    // Set even when nothing is hit, so a press gives one long tap at most and sliding onto an
    // object later adds none.
    _wasFingerLongTapTriggered = true;
    if (auto* touched = dynamic_cast<ITouchableObjectLongTap*>(GetTouchableObjectWithRaycast(finger))) {
        touched->OnTouchObjectLongTap();
        // Reads the object after its own handler has run, so that handler must not destroy it
        // immediately.
        _messageHubService->Publish(Message::LongTapObjectMessage{.TouchableObject = ObjectOf(*touched)});
    }
    _messageHubService->Publish(Message::LongTapAnywhereMessage{});
}

void WorldTouchHandler::OnFingerUp(const Finger& finger)
{
    if (finger.Index != 0)
        return;
    // Cleared before the UI check, or a press released over the UI would leave its flags to the
    // next one.
    _wasFingerDownOverUi = false;
    _wasFingerLongTapTriggered = false;
    // Goes out over the UI as well, so it can arrive without a TouchDownAnywhereMessage before it.
    _messageHubService->Publish(Message::TouchUpAnywhereMessage{});
    if (finger.IsOverUi)
        return;
    if (auto* touched = dynamic_cast<ITouchableObjectUp*>(GetTouchableObjectWithRaycast(finger)))
        touched->OnTouchObjectUp();
}

void WorldTouchHandler::OnFingerTap(const Finger& finger)
{
    if (finger.Index != 0 || finger.IsOverUi || _wasFingerDownOverUi)
        return;
    if (auto* touched = dynamic_cast<ITouchableObjectTap*>(GetTouchableObjectWithRaycast(finger))) {
        touched->OnTouchObjectTap();
        _messageHubService->Publish(Message::TapObjectMessage{.TouchableObject = ObjectOf(*touched)});
    }
    _messageHubService->Publish(Message::TapAnywhereMessage{.Finger = finger});
}

} // namespace Zavrinto::Modules
