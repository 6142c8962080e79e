#include "engine/runtime/Runtime.h"

#include "engine/core/Exceptions.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

/// A longer frame would make everything that moves jump.
constexpr double MaxGameDelta = 1.0 / 3;

// Per thread, so that code shared with the embedded server finds no Runtime there.
thread_local Runtime* current = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options))
{
    if (current)
        throw InvalidOperationException("Another Runtime is still running.");
    // A folder that can't be made is reported by the first write to it.
    std::error_code ignored;
    std::filesystem::create_directories(_options.PersistentDataPath, ignored);

    current = this;
    Global<RoutineScheduler>();
    Global<SceneManager>();
}

Runtime::~Runtime()
{
    SceneManager::Instance().Shutdown();
    ReachSafePoint();
    Log::SetHandler(nullptr);
    while (!_globals.empty()) {
        auto newest = std::move(_globals.back());
        _globals.pop_back();
        _globalsByType.erase(newest.first);
        newest.second.reset();
        ReachSafePoint();
    }
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw InvalidOperationException("No Runtime is running on this thread.");
    return *current;
}

Runtime* Runtime::TryCurrent()
{
    return current;
}

void Runtime::Step(double seconds)
{
    const double gameSeconds = std::min(seconds, MaxGameDelta) * _clocks.Scale;
    ++_clocks.Frame;
    _clocks.Real += seconds;
    _clocks.Game += gameSeconds;
    _clocks.UnscaledDelta = static_cast<float>(seconds);
    _clocks.Delta = static_cast<float>(gameSeconds);

    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        if (static_cast<FramePhase>(phase) == FramePhase::Layout)
            ReachSafePoint();
        RunGuarded([&] { _phases[phase].Emit(); });
    }
    ReachSafePoint();
}

void Runtime::SkipTime(TimeSpan span)
{
    _clocks.Real += span.TotalSeconds();
}

void Runtime::Suspend(TimeSpan span)
{
    SetFocused(false);
    SetPaused(true);
    SkipTime(span);
    SetPaused(false);
    SetFocused(true);
}

void Runtime::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) != paused)
        RunGuarded([&] { PauseChanged.Emit(paused); });
}

void Runtime::SetFocused(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        RunGuarded([&] { FocusChanged.Emit(focused); });
}

void Runtime::NotifyQuit()
{
    if (!std::exchange(_quitNotified, true))
        RunGuarded([&] { Quitting.Emit(); });
}

void Runtime::ReleaseLater(std::shared_ptr<void> garbage)
{
    _garbage.push_back(std::move(garbage));
}

void* Runtime::FindGlobal(TypeId type) const
{
    const auto found = _globalsByType.find(type);
    return found == _globalsByType.end() ? nullptr : found->second;
}

void Runtime::AddGlobal(TypeId type, std::shared_ptr<void> instance)
{
    _globalsByType[type] = instance.get();
    _globals.emplace_back(type, std::move(instance));
}

void Runtime::ReachSafePoint()
{
    if (auto* scenes = TryGlobal<SceneManager>())
        scenes->DestroyMarked();
    // Freeing may make more garbage.
    while (!_garbage.empty())
        std::exchange(_garbage, {}).clear();
}

std::string ApplicationVersion()
{
    return KESTRO_VERSION;
}

} // namespace Engine
