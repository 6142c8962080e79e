/*
 * Once per UiEvents phase, turns the state of fingers and mouse into handler calls on scene
 * objects. Each pointer keeps an entry in `_pointers` between frames, holding its hover chain,
 * press, click and drag targets. Within a frame the pointer is moved first, which refreshes the
 * raycast and hover, and then pressed or dragged, and finally released, since the later steps act
 * on that raycast. The selection is shared by all pointers.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycast.h"
#include "engine/ui/events/ExecuteEvents.h"

#include <algorithm>

namespace Engine {

using namespace ExecuteEvents;

namespace {

// A press becomes a drag after this share of the screen's height: 10 pixels in the default window.
constexpr float DragThreshold = 10.0f / 960;

bool ShouldStartDrag(const PointerEventData& event)
{
    // Scales with the window: 10 pixels at a height of 960, 20 at 1920. With a threshold of 0 the
    // first movement starts the drag.
    const float threshold = event.UseDragThreshold ? DragThreshold * Screen::Size().y : 0;
    return glm::distance(event.Position, event.PressPosition) >= threshold;
}

SceneObject* FindDragTarget(SceneObject* hit)
{
    // An IDragHandler wins even when an object nearer to the hit has only an IBeginDragHandler.
    SceneObject* dragged = FindHandler<IDragHandler>(hit);
    return dragged ? dragged : FindHandler<IBeginDragHandler>(hit);
}

} // namespace

EventSystem::EventSystem()
{
    Runtime::Current().On(FramePhase::UiEvents).Add(this, &EventSystem::Process);
}

EventSystem& EventSystem::Current()
{
    return Global<EventSystem>();
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPosition, std::uint32_t layerMask) const
{
    std::vector<SceneObject*> hits;
    for (const Handle<Graphic>& graphic : RaycastGraphics(screenPosition)) {
        if (Layers::Mask(graphic->Object().Layer()) & layerMask)
            hits.push_back(&graphic->Object());
    }
    return hits;
}

SceneObject* EventSystem::Raycast(Vector2 screenPosition) const
{
    const auto hits = RaycastGraphics(screenPosition);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

void EventSystem::SetSelected(SceneObject* object)
{
    if (object == _selected)
        return;
    // The new selection is stored before OnDeselect runs. If that handler selects something else,
    // the check below fails and `object` gets no OnSelect.
    Execute(std::exchange(_selected, object).Get(), &ISelectHandler::OnDeselect);
    if (object == _selected)
        Execute(object, &ISelectHandler::OnSelect);
}

void EventSystem::Process()
{
    const auto& fingers = TouchInput::Instance().Fingers();
    for (const Finger& finger : fingers)
        ProcessFinger(finger);
    // A mouse that is listed among the fingers has already been handled above, so it must not be
    // processed twice.
    if (std::ranges::find(fingers, MousePointerId, &Finger::PointerId) == fingers.end())
        ProcessIdleMouse();
}

void EventSystem::ProcessFinger(const Finger& finger)
{
    Pointer& pointer = _pointers[finger.PointerId];
    pointer.Event.PointerId = finger.PointerId;
    pointer.Event.Delta = finger.ScreenDelta();
    MoveTo(pointer, finger.ScreenPosition);
    // A finger that went down and up within one frame passes through both Press and Release, so a
    // quick tap still clicks.
    if (finger.WentDown)
        Press(pointer);
    else if (pointer.Event.Delta != Vector2(0))
        Drag(pointer);
    if (!finger.WentUp)
        return;

    Release(pointer, finger.Cancelled);
    if (finger.PointerId == MousePointerId)
        return;
    // A lifted finger is over nothing, so its whole chain gets exit events before the entry goes.
    // The mouse returned above and keeps its hover.
    Hover(pointer, nullptr);
    _pointers.erase(finger.PointerId);
}

void EventSystem::ProcessIdleMouse()
{
    const Input& input = Input::Instance();
    if (!input.MousePosition())
        return;
    Pointer& pointer = _pointers[MousePointerId];
    PointerEventData& event = pointer.Event;
    event.PointerId = MousePointerId;
    // Taken before MoveTo overwrites the previous position.
    event.Delta = *input.MousePosition() - event.Position;
    event.ScrollDelta = input.WheelSteps();
    if (event.Delta != Vector2(0) || event.ScrollDelta != 0)
        MoveTo(pointer, *input.MousePosition());
    if (event.ScrollDelta != 0)
        ExecuteHierarchy(event.CurrentRaycast, &IScrollHandler::OnScroll, event);
}

void EventSystem::MoveTo(Pointer& pointer, Vector2 position)
{
    pointer.Event.Position = position;
    pointer.Event.CurrentRaycast = Raycast(position);
    Hover(pointer, pointer.Event.CurrentRaycast);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* object)
{
    // Only the difference between the chains gets events. Moving from button A to button B in the
    // same panel exits A and enters B, while the panel hears nothing.
    const auto before = std::exchange(pointer.Hovered, {});
    for (; object; object = object->Parent())
        pointer.Hovered.emplace_back(object);

    const auto holds = [](const auto& chain, const SceneObject* wanted) {
        return std::ranges::find(chain, wanted, &Handle<SceneObject>::Get) != chain.end();
    };
    for (SceneObject* left : before) {
        if (!holds(pointer.Hovered, left))
            Execute(left, &IPointerExitHandler::OnPointerExit, pointer.Event);
    }
    for (SceneObject* entered : pointer.Hovered) {
        if (!holds(before, entered))
            Execute(entered, &IPointerEnterHandler::OnPointerEnter, pointer.Event);
    }
}

void EventSystem::Press(Pointer& pointer)
{
    PointerEventData& event = pointer.Event;
    SceneObject* hit = event.CurrentRaycast;
    event.PressPosition = event.Position;
    event.EligibleForClick = true;
    event.UseDragThreshold = true;
    // Done before OnPointerDown, so a selection made by that handler isn't cleared again.
    if (FindHandler<ISelectHandler>(hit) != _selected)
        SetSelected(nullptr);

    SceneObject* pressed = ExecuteHierarchy(hit, &IPointerDownHandler::OnPointerDown, event);
    pointer.ClickTarget = FindHandler<IPointerClickHandler>(hit);
    // When nothing takes the press, the click target stands in and receives the matching
    // OnPointerUp.
    event.PointerPress = pressed ? pressed : pointer.ClickTarget.Get();
    event.PointerDrag = FindDragTarget(hit);
    // Runs after UseDragThreshold was reset, so a handler can turn the threshold off for this
    // press.
    Execute(event.PointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void EventSystem::Drag(Pointer& pointer)
{
    PointerEventData& event = pointer.Event;
    if (!event.PointerDrag)
        return;
    if (!event.Dragging) {
        if (!ShouldStartDrag(event))
            return;
        event.Dragging = true;
        Execute(event.PointerDrag, &IBeginDragHandler::OnBeginDrag, event);
        // Scrolling a list lets go of the button that it began on.
        if (event.PointerPress != event.PointerDrag.Get()) {
            Execute(event.PointerPress, &IPointerUpHandler::OnPointerUp, event);
            // Keeps Release from sending this object a second OnPointerUp.
            event.PointerPress = nullptr;
        }
        // A click outlives the drag only where the dragged object is also the click target.
        if (pointer.ClickTarget != event.PointerDrag.Get())
            event.EligibleForClick = false;
    }
    Execute(event.PointerDrag, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool cancelled)
{
    PointerEventData& event = pointer.Event;
    // Sent for cancelled presses too, and before any click.
    Execute(event.PointerPress, &IPointerUpHandler::OnPointerUp, event);

    // Looked up afresh, so going down on one child of a button and up on another still clicks the
    // button.
    SceneObject* clicked = FindHandler<IPointerClickHandler>(event.CurrentRaycast);
    if (!cancelled && event.EligibleForClick && clicked && clicked == pointer.ClickTarget)
        Execute(clicked, &IPointerClickHandler::OnPointerClick, event);
    else if (!cancelled && event.Dragging)
        ExecuteHierarchy(event.CurrentRaycast, &IDropHandler::OnDrop, event);
    // Follows any OnDrop, and also ends a cancelled drag.
    if (event.Dragging)
        Execute(event.PointerDrag, &IEndDragHandler::OnEndDrag, event);

    // The mouse's entry outlives the release, so the press must be wiped from it.
    event.EligibleForClick = false;
    event.Dragging = false;
    event.PointerPress = nullptr;
    event.PointerDrag = nullptr;
    pointer.ClickTarget = nullptr;
}

} // namespace Engine
