#pragma once

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeName.h"
#include "engine/time/DateTime.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {

/// The stages of a frame, in order. Destroyed objects go before Layout and after EndOfFrame.
enum class FramePhase {
    Messages, ///< network answers and calls from native classes
    Loading,  ///< assets and scenes
    Start,    ///< Component::Start
    Input,    ///< fingers and keys
    UiEvents, ///< the event system
    Tick,     ///< ITickable services
    Update,   ///< Component::Update
    Routines,
    Tweens,
    Animation,  ///< animators, clips and particles
    LateUpdate, ///< Component::LateUpdate
    Layout,     ///< layout groups and fitters
    Canvas,     ///< UI meshes
    Draw,
    EndOfFrame,
    Count
};

struct RuntimeOptions {
    /// The player's files; made when missing.
    std::filesystem::path PersistentDataPath;
    /// When set, the wall clock starts here and moves only with Step and Suspend.
    std::optional<DateTime> DrivenClockStart;
    std::optional<std::uint64_t> RandomSeed;
    bool LogToStandardError = true;
};

/// One run of the engine: its clocks, its frame and every Global. At most one exists at a time, on the main thread.
/// It needs no window: whoever owns it calls Step.
class Runtime final : public Owner {
public:
    explicit Runtime(RuntimeOptions options);
    /// Unloads every scene, disposes the application's context, then destroys the Globals, the newest first.
    ~Runtime() override;
    Runtime(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    const RuntimeOptions& Options() const { return _options; }

    /// Runs one frame that took this many real seconds.
    void Step(double seconds);
    /// Lets real and wall time pass without a frame.
    void SkipTime(TimeSpan span);
    /// As when the game is put aside for a while: loses focus, pauses, skips the time, and comes back.
    void Suspend(TimeSpan span);

    /// These tell the components, but only of a real change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }

    /// Asks the main loop to end after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Tells the components, once, that the run ends. Leaving it out is how a test plays a crash.
    void NotifyQuit();

    /// Where engine systems hook into the frame. What a listener throws is logged.
    Signal<>& On(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }
    /// Frees `garbage` at the next safe point, when no call can be running inside it.
    void ReleaseLater(std::shared_ptr<void> garbage);

    Signal<bool> PauseChanged;
    Signal<bool> FocusChanged;
    Signal<> Quitting;
    /// Each line that the default log handler writes, without markup.
    Signal<LogType, const std::string&> Logged;

    /// Use Engine::Global.
    void* FindGlobal(TypeId type) const;
    void AddGlobal(TypeId type, std::shared_ptr<void> instance);

    struct Clocks {
        double Real = 0;
        double Game = 0;
        float Delta = 0;
        float UnscaledDelta = 0;
        float Scale = 1;
        int Frame = 0;
    };
    /// Use Engine::Time.
    Clocks& GetClocks() { return _clocks; }

private:
    void ReachSafePoint();

    RuntimeOptions _options;
    Clocks _clocks;
    std::array<Signal<>, static_cast<std::size_t>(FramePhase::Count)> _phases;
    std::unordered_map<TypeId, void*> _globalsByType;
    std::vector<std::pair<TypeId, std::shared_ptr<void>>> _globals;
    std::vector<std::shared_ptr<void>> _garbage;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitNotified = false;
};

/// The run's one T, made on first use. This takes the place of mutable statics: it survives a reload, but not the
/// Runtime, so that a test can start the game afresh. Its destructor may use the Globals that its constructor asked
/// for.
template <class T>
T& Global()
{
    Runtime& runtime = Runtime::Current();
    if (void* existing = runtime.FindGlobal(TypeIdOf<T>()))
        return *static_cast<T*>(existing);
    auto created = std::make_shared<T>();
    runtime.AddGlobal(TypeIdOf<T>(), created);
    return *created;
}

/// Null when it was never made or is gone: for destructors.
template <class T>
T* TryGlobal()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? static_cast<T*>(runtime->FindGlobal(TypeIdOf<T>())) : nullptr;
}

/// The program's version, such as "1.0.0".
std::string ApplicationVersion();

} // namespace Engine
