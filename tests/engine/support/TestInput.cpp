/*
 * Turns gestures into input events spread over frames. Most calls end in Send, which posts one
 * event and steps the engine one frame, so an event has been handled when the call returns. Longer
 * gestures are built from Press, Move and Release.
 */
#include "tests/engine/support/TestInput.h"

#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

using namespace Engine;

namespace {

// A quarter of a second at 60 frames a second.
constexpr int GestureFrames = 15;
constexpr double RestSeconds = 0.5;

} // namespace

Vector2 TestInput::CenterOf(SceneObject& object)
{
    return Require(object.GetComponent<RectTransform>(), "The object's UI rectangle").ScreenRect().Center();
}

void TestInput::Press(Vector2 position, std::int64_t pointer)
{
    Send(PointerEvent{PointerPhase::Down, position, pointer});
}

void TestInput::Move(Vector2 position, std::int64_t pointer)
{
    Send(PointerEvent{PointerPhase::Move, position, pointer});
}

void TestInput::Release(Vector2 position, std::int64_t pointer)
{
    Send(PointerEvent{PointerPhase::Up, position, pointer});
}

void TestInput::Tap(Vector2 position)
{
    Press(position);
    Release(position);
}

void TestInput::Hold(Vector2 position, double seconds)
{
    Press(position);
    _engine.RunFor(seconds);
    Release(position);
}

void TestInput::Drag(Vector2 from, Vector2 to)
{
    Slide(from, to);
    // Half a second without movement, about 30 frames, separates a drag from a flick.
    _engine.RunFor(RestSeconds);
    Release(to);
}

void TestInput::Flick(Vector2 from, Vector2 to)
{
    Slide(from, to);
    Release(to);
}

void TestInput::Pinch(Vector2 centre, float fromDistance, float toDistance)
{
    const auto both = [&](PointerPhase phase, float distance) {
        const Vector2 half{distance / 2, 0};
        // The first finger is posted without a step, so both fingers arrive in the same frame. A
        // distance of 100 puts them 50 to either side of the centre.
        Input::Instance().Post(PointerEvent{phase, centre - half, 0});
        Send(PointerEvent{phase, centre + half, 1});
    };
    both(PointerPhase::Down, fromDistance);
    for (int frame = 1; frame <= GestureFrames; ++frame)
        both(PointerPhase::Move, Lerp(fromDistance, toDistance, float(frame) / GestureFrames));
    both(PointerPhase::Up, toDistance);
}

void TestInput::Wheel(Vector2 position, float steps)
{
    // A wheel event carries no position, so the pointer is moved there first, within the same
    // frame.
    Input::Instance().Post(PointerEvent{PointerPhase::Move, position});
    Send(WheelEvent{steps});
}

void TestInput::Type(std::string text)
{
    Send(TextEvent{std::move(text)});
}

void TestInput::PressKey(Key key)
{
    // Down and up take a frame each.
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void TestInput::Send(InputEvent event)
{
    Input::Instance().Post(std::move(event));
    _engine.Step();
}

void TestInput::Slide(Vector2 from, Vector2 to)
{
    Press(from);
    for (int frame = 1; frame <= GestureFrames; ++frame)
        Move(Lerp(from, to, float(frame) / GestureFrames));
}

} // namespace Testing
