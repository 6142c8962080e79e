/*
 * Keeps the list of fingers from frame to frame and derives taps, swipes and the wheel's pinch
 * from it. Input calls Advance once a frame, after it has drained its queue. Advance ages the old
 * fingers, applies the new events, tests the positions against the UI and raises the signals last,
 * so that handlers see the finished state of the whole frame.
 */
#include "engine/input/TouchInput.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

namespace Engine {

TouchInput& TouchInput::Instance()
{
    return Global<TouchInput>();
}

float TouchInput::PinchRatio(std::span<const Finger> fingers, float wheelSensitivity) const
{
    // With a sensitivity of -0.1, two steps forward give 0.8, which reads like fingers moving
    // apart.
    return fingers.size() >= 2 ? Gesture::PinchRatio(fingers) : 1 + wheelSensitivity * _wheelSteps;
}

void TouchInput::Advance(std::span<const PointerEvent> events, float wheelSteps, std::optional<Vector2> mousePosition)
{
    AgeFingers();
    for (const PointerEvent& event : events)
        Apply(event);
    TestAgainstUi();

    const EventSystem& ui = EventSystem::Current();
    // Before a mouse position is known, the wheel counts as turned at the middle of the screen.
    const Vector2 mouse = mousePosition.value_or(Screen::Size() / 2.0f);
    const bool wheelOverWorld = wheelSteps != 0 && !ui.IsOverUi(mouse);
    _wheelSteps = wheelOverWorld ? wheelSteps : 0;
    _wheelPosition = wheelOverWorld ? std::optional(mouse) : std::nullopt;

    for (const Finger& finger : _fingers)
        Announce(finger);
}

void TouchInput::AgeFingers()
{
    // Fingers lifted in the last frame go before new events are applied, so a new press with the
    // same pointer id starts a fresh finger.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.WentUp; });
    for (Finger& finger : _fingers) {
        finger.Age += Time::UnscaledDeltaTime();
        // Taken before this frame's moves, so that ScreenDelta covers exactly those.
        finger.LastScreenPosition = finger.ScreenPosition;
        finger.WentDown = false;
    }
}

void TouchInput::Apply(const PointerEvent& event)
{
    const auto finger = std::ranges::find(_fingers, event.Id, &Finger::PointerId);
    // The mouse also moves while it is up, and such events have no finger to change.
    if (finger == _fingers.end()) {
        if (event.Phase == PointerPhase::Down)
            Press(event);
        return;
    }
    // A cancelled finger keeps its last known position.
    if (event.Phase != PointerPhase::Cancel)
        finger->ScreenPosition = event.Position;
    if (event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel)
        Lift(*finger, event.Phase == PointerPhase::Cancel);
}

void TouchInput::Press(const PointerEvent& event)
{
    int index = 0;
    // With fingers 0 and 1 down and 0 gone, the next one gets 0 again. A finger lifted in this
    // same frame is still listed and keeps its number taken.
    while (std::ranges::find(_fingers, index, &Finger::Index) != _fingers.end())
        ++index;
    _fingers.push_back({.Index = index,
                        .PointerId = event.Id,
                        .ScreenPosition = event.Position,
                        .LastScreenPosition = event.Position,
                        .StartScreenPosition = event.Position,
                        .WentDown = true,
                        .IsHeld = true});
}

void TouchInput::Lift(Finger& finger, bool cancelled) const
{
    finger.IsHeld = false;
    finger.WentUp = true;
    finger.Cancelled = cancelled;
    // A cancelled or long press is neither a tap nor a swipe.
    if (cancelled || finger.Age > TapThreshold)
        return;
    const float pixels = glm::distance(finger.ScreenPosition, finger.StartScreenPosition);
    // At 400 dpi, 150 pixels count as 75 and make a tap; 220 count as 110 and make a swipe.
    finger.Tapped = pixels * ReferenceDpi / Screen::Dpi() < SwipeThreshold;
    finger.Swiped = !finger.Tapped;
}

void TouchInput::TestAgainstUi()
{
    _worldFingers.clear();
    for (Finger& finger : _fingers) {
        finger.IsOverUi = EventSystem::Current().IsOverUi(finger.ScreenPosition);
        // Fixed at the press: a drag that begins on the UI stays out of _worldFingers even when it
        // leaves the UI, while one that begins in the world drops out just as long as it is over
        // the UI.
        if (finger.WentDown)
            finger.StartedOverUi = finger.IsOverUi;
        // These are copies, so the list is rebuilt after the fingers have changed.
        if (!finger.StartedOverUi && !finger.IsOverUi)
            _worldFingers.push_back(finger);
    }
}

void TouchInput::Announce(const Finger& finger) const
{
    const auto raiseIf = [&](bool happened, const Signal<const Finger&>& signal) {
        if (happened)
            RunGuarded([&] { signal.Emit(finger); });
    };
    // A quick press raises down and held in one frame, then tap or swipe and up in a later one.
    raiseIf(finger.Tapped, OnFingerTap);
    raiseIf(finger.Swiped, OnFingerSwipe);
    raiseIf(finger.WentDown, OnFingerDown);
    raiseIf(finger.IsHeld, OnFingerHeld);
    raiseIf(finger.WentUp, OnFingerUp);
}

} // namespace Engine
