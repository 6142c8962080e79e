/*
 * Hands each pointer event that reaches the blocker to at most one receiver that the input
 * restriction admits. Down, up and click first try the UI elements under the pointer, and turn to
 * the world object under the first finger only if no UI element took the event. Drags go to the UI
 * alone.
 */
#include "game/ui/tutorial/TutorialInputBlocker.h"

#include "engine/input/TouchInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/shell/DPL.h"
#include "game/ui/services/WorldCameraModel.h"
#include "modules/touch/ITouchableObject.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

bool TutorialInputBlocker::IsElementUnderPointerInteractable(SceneObject* element)
{
    return DPL::InputRestrictionDataProvider().IsElementInteractable(element);
}

template <class Handler>
bool TutorialInputBlocker::PropagateUiIfInteractable(void (Handler::*method)(PointerEventData&),
                                                     PointerEventData& event)
{
    // Also serves the world path: FindTouchedObject asks the same restriction without a refresh of
    // its own, and runs only after this method has returned false.
    _inputRestrictionService->UpdateCache();
    for (SceneObject* hit : EventSystem::Current().RaycastAll(event.Position)) {
        if (IsElementUnderPointerInteractable(hit)) {
            // The search ends at the first admitted hit, whether or not it handles this kind of
            // event, so nothing behind it is tried.
            ExecuteEvents::Execute(hit, method, event);
            return true;
        }
    }
    return false;
}

template <class Touchable>
void TutorialInputBlocker::PropagateWorldIfInteractable(void (Touchable::*method)())
{
    // The cast gives null both when nothing was touched and when the object lacks this interface,
    // and the event is then dropped.
    if (auto* touchable = dynamic_cast<Touchable*>(FindTouchedObject()))
        (touchable->*method)();
}

void TutorialInputBlocker::OnPointerDown(PointerEventData& event)
{
    if (!PropagateUiIfInteractable(&IPointerDownHandler::OnPointerDown, event))
        PropagateWorldIfInteractable(&ITouchableObjectDown::OnTouchObjectDown);
}

void TutorialInputBlocker::OnPointerUp(PointerEventData& event)
{
    if (!PropagateUiIfInteractable(&IPointerUpHandler::OnPointerUp, event))
        PropagateWorldIfInteractable(&ITouchableObjectUp::OnTouchObjectUp);
}

void TutorialInputBlocker::OnPointerClick(PointerEventData& event)
{
    if (!PropagateUiIfInteractable(&IPointerClickHandler::OnPointerClick, event))
        PropagateWorldIfInteractable(&ITouchableObjectTap::OnTouchObjectTap);
}

void TutorialInputBlocker::OnDrag(PointerEventData& event)
{
    PropagateUiIfInteractable(&IDragHandler::OnDrag, event);
}

ITouchableObject* TutorialInputBlocker::FindTouchedObject()
{
    const Camera* camera = _worldCameraModel->WorldCamera();
    const std::vector<Finger>& fingers = TouchInput::Instance().Fingers();
    // Calling front() on an empty list is undefined and the ray needs a camera, so both are
    // checked before the cast.
    if (!camera || fingers.empty())
        return nullptr;

    const auto hit = Physics::Raycast(fingers.front().GetRay(*camera));
    // The restriction is asked about the object that the ray hit, though the touchable returned
    // may sit on one of its parents.
    if (!hit || !IsElementUnderPointerInteractable(&hit->Target->Object()))
        return nullptr;
    return hit->Target->Object().GetComponentInParent<ITouchableObject>();
}

} // namespace Zavrinto::Game
