#include "engine/render/platform/MainLoop.h"

#include "engine/audio/AudioOutput.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/platform/Window.h"
#include "engine/runtime/Runtime.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

namespace Engine {

namespace {

/// How often a minimised game looks whether it is shown again.
constexpr auto MinimizedPollInterval = std::chrono::milliseconds(100);
constexpr double ShortestSuspendSeconds = 1;
/// With fewer cores, a software rasteriser can't afford four samples a pixel.
constexpr unsigned CoresForSoftwareAntiAliasing = 4;

/// A signal handler can reach nothing but a global.
std::atomic<bool> quitSignalled = false;

/// While it lives, SIGTERM and SIGINT ask the loop to end.
class QuitSignals {
public:
    QuitSignals()
    {
        quitSignalled = false;
        _terminate = std::signal(SIGTERM, Raise);
        _interrupt = std::signal(SIGINT, Raise);
    }
    ~QuitSignals()
    {
        std::signal(SIGTERM, _terminate);
        std::signal(SIGINT, _interrupt);
    }
    QuitSignals(const QuitSignals&) = delete;

private:
    static void Raise(int) { quitSignalled = true; }

    void (*_terminate)(int);
    void (*_interrupt)(int);
};

double ReadClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Stands still while the system is suspended.
double AwakeSeconds()
{
    return ReadClock(CLOCK_MONOTONIC);
}

/// How long the system has been suspended since it started.
double SuspendedSeconds()
{
    return ReadClock(CLOCK_BOOTTIME) - AwakeSeconds();
}

} // namespace

MainLoop::MainLoop(Runtime& runtime, MainLoopOptions options) : _runtime(runtime), _options(std::move(options))
{
    if (_options.Headless) {
        Screen::SetSize(_options.Size.x, _options.Size.y);
        return;
    }
    _window = std::make_unique<Window>(_options.Title, _options.Size);
    AudioOutput::Instance().OpenDevice();
    Graphics::Settings().DrawEveryFrame = true;
    if (Gl::Context::Instance().IsSoftware() && std::thread::hardware_concurrency() < CoresForSoftwareAntiAliasing)
        Graphics::Settings().AntiAliasing = false;
}

MainLoop::~MainLoop()
{
    if (_window)
        Graphics::Settings().DrawEveryFrame = false;
}

void MainLoop::Run()
{
    const QuitSignals signals;
    _startTime = AwakeSeconds();
    RunWhile([] { return true; });

    // The picture is of the running game, but failing to save it must not keep the game from saving itself.
    try {
        if (!_options.Screenshot.empty())
            Graphics::SaveScreenshot(_options.Screenshot);
    } catch (...) {
        _runtime.NotifyQuit();
        throw;
    }
    _runtime.NotifyQuit();
}

void MainLoop::RunWhile(const std::function<bool()>& goOn)
{
    double lastFrame = AwakeSeconds();
    double nextFrame = lastFrame;
    double suspended = SuspendedSeconds();
    while (true) {
        if (_window)
            _window->PumpEvents();
        if (ShouldQuit())
            return;
        if (_window && _window->IsMinimized()) {
            WaitWhileMinimized();
            lastFrame = AwakeSeconds();
            suspended = SuspendedSeconds();
            continue;
        }
        if (const double slept = SuspendedSeconds() - suspended; slept >= ShortestSuspendSeconds) {
            suspended += slept;
            _runtime.Suspend(TimeSpan::FromSeconds(slept));
        }

        const double now = AwakeSeconds();
        _runtime.Step(now - std::exchange(lastFrame, now));
        if (_window)
            _window->Present(RenderPipeline::Instance().ScreenTarget());
        if (!goOn())
            return;

        if (Screen::TakeFrameWaitSkip()) {
            nextFrame = AwakeSeconds();
            continue;
        }
        // A late frame is not made up for by early ones.
        nextFrame = std::max(nextFrame + 1.0 / Screen::TargetFrameRate(), AwakeSeconds());
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - AwakeSeconds()));
    }
}

bool MainLoop::ShouldQuit() const
{
    return quitSignalled || _runtime.IsQuitRequested() || (_window && _window->IsCloseRequested()) ||
           (_options.QuitAfterSeconds && AwakeSeconds() - _startTime >= *_options.QuitAfterSeconds);
}

void MainLoop::WaitWhileMinimized()
{
    const double start = ReadClock(CLOCK_BOOTTIME);
    _runtime.SetFocused(false);
    _runtime.SetPaused(true);
    AudioOutput::Instance().SetDeviceSuspended(true);
    // Sleeps here rather than in SDL's wait, which wakes every millisecond where the video driver cannot block.
    while (_window->IsMinimized() && !ShouldQuit()) {
        std::this_thread::sleep_for(MinimizedPollInterval);
        _window->PumpEvents();
    }
    AudioOutput::Instance().SetDeviceSuspended(false);
    _runtime.SkipTime(TimeSpan::FromSeconds(ReadClock(CLOCK_BOOTTIME) - start));
    if (ShouldQuit())
        return;
    _runtime.SetPaused(false);
    _runtime.SetFocused(true);
}

} // namespace Engine
