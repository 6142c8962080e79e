/*
 * Feeds pointer, wheel and key events into the input and checks what the game sees of them frame
 * by frame. The fixture logs finger events in the order they are raised, so a test can compare
 * whole sequences; events are either posted directly or played by the test hand.
 */
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "tests/engine/support/TestEngine.h"
#include "tests/engine/support/TestInput.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputTest()
    {
        touch.OnFingerTap.Add(this, [this] { heard.emplace_back("tap"); });
        touch.OnFingerSwipe.Add(this, [this] { heard.emplace_back("swipe"); });
        touch.OnFingerDown.Add(this, [this] { heard.emplace_back("down"); });
        touch.OnFingerUp.Add(this, [this] { heard.emplace_back("up"); });
    }

    TouchInput& touch = TouchInput::Instance();
    Input& input = Input::Instance();
    TestInput hand{*this};
    std::vector<std::string> heard;
};

TEST_F(InputTest, ClicksFasterThanAFrameAreAllSeenWhereTheyHappened)
{
    // Two clicks arrive before a single frame has run. They must be spread over the following
    // frames, so the first step shows the finger at 10 although the last event was at 301.
    for (const float x : {10.0f, 300.0f}) {
        input.Post(PointerEvent{PointerPhase::Down, {x, 0}});
        // One pixel of movement still counts as a tap.
        input.Post(PointerEvent{PointerPhase::Up, {x + 1, 0}});
    }
    Step();
    EXPECT_EQ(touch.Fingers().at(0).ScreenPosition.x, 10);
    Step();
    EXPECT_TRUE(touch.Fingers().at(0).WentUp) << "a lifted finger stays listed for its last frame";
    Step(3);
    EXPECT_EQ(touch.TouchCount(), 0);
    EXPECT_THAT(heard, ElementsAre("down", "tap", "up", "down", "tap", "up"));
}

TEST_F(InputTest, OnlyAShortStillPressIsATap)
{
    // Held for 0.3 s, this is too long for a tap and gives only "down" and "up".
    hand.Hold({50, 50}, 0.3);
    hand.Press({50, 50});
    hand.Release({400, 50});
    hand.Press({50, 50});
    // A cancelled press ends with "up" but is no tap, however short it was.
    input.Post(PointerEvent{PointerPhase::Cancel});
    Step();
    EXPECT_THAT(heard, ElementsAre("down", "up", "down", "swipe", "up", "down", "up"));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIndexAndPinchTogether)
{
    hand.Press({100, 100}, 7);
    hand.Press({200, 100}, 3);
    hand.Move({300, 100}, 3);
    // The fingers were 100 apart and are now 200, so the ratio is 100 / 200. One moved by 100 and
    // the other by none, which averages to 50.
    EXPECT_FLOAT_EQ(touch.PinchRatio(touch.Fingers(), 0.1f), 0.5f);
    EXPECT_EQ(Gesture::ScreenDelta(touch.Fingers()), Vector2(50, 0));

    hand.Release({100, 100}, 7);
    hand.Press({0, 0}, 9);
    // The finger that stayed keeps index 1 and its place at the front; the new one takes the freed
    // index 0 but is listed after it.
    EXPECT_EQ(touch.Fingers().at(0).Index, 1);
    EXPECT_EQ(touch.Fingers().at(1).Index, 0);
}

TEST_F(InputTest, TheWheelIsAPinchForOneFrame)
{
    hand.Wheel({30, 40}, -1);
    // One notch back at a strength of 0.1 gives 1 - 0.1; a ratio of 1 means no pinch.
    EXPECT_FLOAT_EQ(touch.PinchRatio({}, 0.1f), 0.9f);
    EXPECT_EQ(touch.WheelPosition(), Vector2(30, 40));
    Step();
    EXPECT_EQ(touch.PinchRatio({}, 0.1f), 1);
}

TEST_F(InputTest, ARepeatingKeyIsPressedAndReleasedOnce)
{
    int presses = 0;
    int releases = 0;
    for (const bool down : {true, true, true, false, false}) {
        // A held key repeats its down event, and only a change of state may count.
        input.Post(KeyEvent{BackKey, down});
        Step();
        presses += input.WasKeyPressed(BackKey);
        releases += input.WasKeyReleased(BackKey);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

} // namespace
} // namespace Testing
