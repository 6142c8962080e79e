#pragma once

#include "engine/runtime/Runtime.h"

#include <functional>
#include <gtest/gtest.h>

namespace Testing {

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A Runtime without a window, on a driven clock and an empty data folder.
/// A logged error that the test has not taken fails it.
class TestEngine : public Engine::Owner {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    TestEngine();
    ~TestEngine() override;

    Engine::Runtime& Runtime() { return *_runtime; }
    const std::filesystem::path& DataPath() const { return _folder.Path(); }

    void Step(int frames = 1);
    void RunFor(double seconds, double frameSeconds = FrameSeconds);
    /// Steps until the condition holds; false when `seconds` of game time have passed first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Ends the run without a quit notification, and starts another on the same folder and wall clock.
    void Restart();

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Takes the errors that contain `text`, and tells whether there were any.
    [[nodiscard]] bool TakeError(std::string_view text);
    /// Every line so far, of any severity.
    const std::vector<std::string>& LogLines() const { return _lines; }

private:
    void Boot(Engine::DateTime now);

    TemporaryFolder _folder;
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    std::unique_ptr<Engine::Runtime> _runtime;
};

/// The fixture for anything that needs the engine. It is an Owner, so a test can pass `this` to callbacks.
class EngineTest : public ::testing::Test, public TestEngine {};

} // namespace Testing
