#pragma once

#include "engine/math/Geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

class Runtime;
class Window;

/// No window or no graphics context could be opened. The message is meant for the player.
struct DisplayException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct MainLoopOptions {
    std::string Title;
    /// A window that would not fit the desktop is made smaller, in proportion.
    Vector2Int Size{540, 960};
    /// No window, and nothing is drawn but the pictures that are asked for.
    bool Headless = false;
    std::optional<double> QuitAfterSeconds;
    /// When not empty, the last frame is saved there.
    std::filesystem::path Screenshot;
};

/// Steps a Runtime in real time. Minimising and a system suspend pause it; closing the window, SIGTERM and SIGINT
/// quit. Make it before the first scene, as it sets the screen's size, and destroy it before the Runtime.
class MainLoop {
public:
    /// Throws DisplayException.
    MainLoop(Runtime& runtime, MainLoopOptions options);
    ~MainLoop();

    /// Returns after Runtime::NotifyQuit. Then throws, if the screenshot could not be saved.
    void Run();
    /// The frames alone, until `goOn` says no after one of them, or until it is time to quit.
    void RunWhile(const std::function<bool()>& goOn);

private:
    bool ShouldQuit() const;
    void WaitWhileMinimized();

    Runtime& _runtime;
    MainLoopOptions _options;
    std::unique_ptr<Window> _window;
    double _startTime = 0;
};

} // namespace Engine
