/*
 * Runs an engine inside a test: a temporary folder holds its data, a driven clock moves when
 * frames are stepped, and logged errors are collected until a test takes them. Construction and
 * Restart both go through Boot, which makes the runtime and subscribes to its log. The collected
 * lines and errors outlive a Restart.
 */
#include "tests/engine/support/TestEngine.h"

#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/time/Time.h"

#include <cstdlib>

namespace Testing {

using namespace Engine;

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "kestro-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so the pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("Could not make a temporary folder.");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestEngine::TestEngine()
{
    Boot(DateTime::FromCalendar({2030, 5, 6, 12}));
}

TestEngine::~TestEngine()
{
    // The runtime goes first, so that errors logged while it shuts down are still reported below.
    _runtime.reset();
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void TestEngine::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _runtime->Step(FrameSeconds);
}

void TestEngine::RunFor(double seconds, double frameSeconds)
{
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        _runtime->Step(frameSeconds);
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double seconds)
{
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) {
        if (condition())
            return true;
        Step();
    }
    // Looks once more, because the last frame may have fulfilled the condition.
    return condition();
}

void TestEngine::Restart()
{
    // Read before the reset, while the old runtime still drives the clock.
    const DateTime now = Time::UtcNow();
    _runtime.reset();
    Boot(now);
}

std::vector<std::string> TestEngine::TakeErrors()
{
    return std::exchange(_errors, {});
}

bool TestEngine::TakeError(std::string_view text)
{
    return std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != std::string::npos; }) > 0;
}

void TestEngine::Boot(DateTime now)
{
    _runtime = std::make_unique<Engine::Runtime>(
        RuntimeOptions{.PersistentDataPath = _folder.Path(),
                       .DrivenClockStart = now,
                       .RandomSeed = 1,
                       .LogToStandardError = std::getenv("KESTRO_TEST_LOG") != nullptr});
    _runtime->Logged.Add(this, [this](LogType type, const std::string& line) {
        _lines.push_back(line);
        if (type != LogType::Log && type != LogType::Warning)
            _errors.push_back(line);
    });
    // Tests neither depend on the machine's language nor start its browser.
    SystemInfo::Instance().Language = SystemLanguage::English;
    UrlOpener::Instance().SetLauncher([](const std::string&) { return true; });
}

} // namespace Testing
