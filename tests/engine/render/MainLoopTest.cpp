/*
 * Runs the real main loop briefly, headless or with an SDL window, and checks how it paces frames,
 * pauses and ends. The fixture notes pause, resume and quit in order, and AtFrame lets a test act
 * in the middle of Run, which otherwise returns only at the end. SDL events pushed from there take
 * the place of a user.
 */
#include "engine/render/platform/MainLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "tests/engine/support/TestEngine.h"

#include <SDL2/SDL_events.h>
#include <csignal>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

namespace Engine {
namespace {

class MainLoopTest : public Testing::EngineTest {
protected:
    MainLoopTest()
    {
        Runtime().PauseChanged.Add(this, [this](bool paused) { events.push_back(paused ? "pause" : "resume"); });
        Runtime().Quitting.Add(this, [this] { events.push_back("quit"); });
    }
    // The variable belongs to the process, so it would otherwise affect later tests.
    ~MainLoopTest() override { unsetenv("SDL_VIDEODRIVER"); }

    void AtFrame(int frame, std::function<void()> action)
    {
        // The handler is called at the end of each frame and acts on the one asked for. It holds
        // its own copy of the action, which outlives this call.
        Runtime().On(FramePhase::EndOfFrame).Add(this, [=] {
            if (Time::FrameCount() == frame)
                action();
        });
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindowEvent(Uint8 kind) { Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    std::vector<std::string> events;
};

TEST_F(MainLoopTest, KeepsBelowTheTargetFrameRateAndSavesTheLastPicture)
{
    const auto file = DataPath() / "last.png";
    Screen::SetTargetFrameRate(20);
    MainLoop(Runtime(), {.Size = {40, 60}, .Headless = true, .QuitAfterSeconds = 0.3, .Screenshot = file}).Run();

    // 20 frames a second for 0.3 seconds make 6, with one to spare.
    EXPECT_LE(Time::FrameCount(), 7);
    EXPECT_THAT(events, testing::ElementsAre("quit"));
    EXPECT_EQ(Texture::Decode(Files::Read(file).value())->Size(), Vector2(40, 60));
}

TEST_F(MainLoopTest, TerminationQuitsProperlyEvenWhenTheScreenshotFails)
{
    AtFrame(2, [] { std::raise(SIGTERM); });
    // A plain file where the screenshot path needs a folder, so saving fails; the quit event has
    // to come all the same.
    Files::WriteAtomically(DataPath() / "file", "");
    MainLoop loop(Runtime(), {.Headless = true, .Screenshot = DataPath() / "file" / "last.png"});

    EXPECT_THROW(loop.Run(), FileException);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_THAT(events, testing::ElementsAre("quit"));
}

TEST_F(MainLoopTest, WithoutADisplayTheMessageNamesTheHeadlessFlag)
{
    // Names a driver that SDL lacks, so no window can be opened.
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_THAT([&] { MainLoop(Runtime(), {}); },
                testing::ThrowsMessage<DisplayException>(testing::HasSubstr("--headless")));
}

TEST_F(MainLoopTest, TheWindowForwardsTheMouseAndPausesWhileMinimized)
{
#if __has_feature(address_sanitizer)
    // Closing the window unloads the graphics driver, which loses a few blocks of its own.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    AtFrame(1, [] { Push({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 0}}); });
    AtFrame(2, [] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); });
    // Pushed by the handler and not by AtFrame, so that waking up needs no frame to end during the
    // pause. It runs on resuming too, where a second restore adds no event.
    Runtime().PauseChanged.Add(this, [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); });
    AtFrame(4, [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); });
    // The close event ends the run; 60 seconds is a fallback.
    MainLoop(Runtime(), {.Size = {40, 60}, .QuitAfterSeconds = 60}).Run();

    // SDL's y = 0 is the top row, so of 60 rows it becomes 59.5 from the bottom, at the pixel's
    // centre.
    EXPECT_EQ(Input::Instance().MousePosition(), Vector2(10.5f, 59.5f));
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_THAT(events, testing::ElementsAre("pause", "resume", "quit"));
}

} // namespace
} // namespace Engine
