#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Finger.h"
#include "engine/input/InputEvent.h"

#include <optional>
#include <vector>

namespace Engine {

/// The fingers on the screen and their gestures. The pressed mouse is a finger and its wheel a pinch. A Global.
class TouchInput final : public Owner {
public:
    /// The density at which SwipeThreshold is given.
    static constexpr float ReferenceDpi = 200;

    static TouchInput& Instance();

    /// In the order they went down. A lifted finger stays listed for the frame in which it went up.
    const std::vector<Finger>& Fingers() const { return _fingers; }
    /// The same without those that started over the UI or are over it.
    const std::vector<Finger>& WorldFingers() const { return _worldFingers; }
    int TouchCount() const { return static_cast<int>(_fingers.size()); }

    /// Where the wheel was turned in this frame, unless that was over the UI.
    const std::optional<Vector2>& WheelPosition() const { return _wheelPosition; }
    /// Gesture::PinchRatio; with fewer than two fingers, 1 + `wheelSensitivity` for each wheel step forward.
    float PinchRatio(std::span<const Finger> fingers, float wheelSensitivity) const;

    /// The longest press, in real seconds, that is still a tap or a swipe.
    float TapThreshold = 0.2f;
    /// The movement, in pixels at ReferenceDpi, from which such a press is a swipe instead of a tap.
    float SwipeThreshold = 100;

    // Raised for each finger in this order, before the UI hears of it.
    Signal<const Finger&> OnFingerTap;
    Signal<const Finger&> OnFingerSwipe;
    Signal<const Finger&> OnFingerDown;
    Signal<const Finger&> OnFingerHeld;
    Signal<const Finger&> OnFingerUp;

private:
    friend class Input;

    void Advance(std::span<const PointerEvent> events, float wheelSteps, std::optional<Vector2> mousePosition);
    void AgeFingers();
    void Apply(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Lift(Finger& finger, bool cancelled) const;
    void TestAgainstUi();
    void Announce(const Finger& finger) const;

    std::vector<Finger> _fingers;
    std::vector<Finger> _worldFingers;
    std::optional<Vector2> _wheelPosition;
    float _wheelSteps = 0;
};

} // namespace Engine
