#include "engine/routines/RoutineScheduler.h"

#include "engine/routines/AsyncOperation.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

/// A started routine with those nested in it. Stopping only marks it: the scheduler frees the frames between steps.
struct RunningRoutine {
    Lifetime Host;
    /// The outermost first.
    std::vector<Routine> Stack;
    double ResumeAt = 0;
    int LastFrame = 0;
    bool Stopped = false;

    bool IsRunning() const { return !Stopped && Host.IsAlive() && !Stack.empty() && !Stack.front()->HasLostOwner(); }
};

namespace {

/// Frame times are rounded, so a wait of a whole number of frames must not miss by a hair.
constexpr double TimeTolerance = 1e-6;

/// Whether a wait for something other than time is over; nothing for any other wait.
std::optional<bool> IsConditionMet(const Yield& wait)
{
    if (const auto* until = std::get_if<WaitUntil>(&wait))
        return until->Condition();
    if (const auto* during = std::get_if<WaitWhile>(&wait))
        return !during->Condition();
    if (const auto* other = std::get_if<RoutineHandle>(&wait))
        return !other->IsRunning();
    if (const auto* operation = std::get_if<std::shared_ptr<AsyncOperation>>(&wait); operation && *operation)
        return (*operation)->IsDone();
    return std::nullopt;
}

/// A nested routine whose owner has died counts as ended, and takes those inside it along.
bool DropOrphans(RunningRoutine& running)
{
    const auto orphan = std::ranges::find_if(running.Stack, [](const Routine& each) { return each->HasLostOwner(); });
    if (orphan == running.Stack.end())
        return false;
    running.Stack.erase(orphan, running.Stack.end());
    return true;
}

bool IsDue(RunningRoutine& running, bool endOfFrame)
{
    if (DropOrphans(running))
        return true;
    const Yield& wait = running.Stack.back()->Current();
    if (std::holds_alternative<WaitForEndOfFrame>(wait))
        return endOfFrame;
    if (endOfFrame || running.LastFrame == Time::FrameCount())
        return false;
    if (std::holds_alternative<WaitForSeconds>(wait))
        return Time::GameTime() + TimeTolerance >= running.ResumeAt;
    if (std::holds_alternative<WaitForSecondsRealtime>(wait))
        return Time::RealtimeSinceStartup() + TimeTolerance >= running.ResumeAt;
    return IsConditionMet(wait).value_or(true);
}

/// Steps until there is something to wait for.
void Advance(RunningRoutine& running)
{
    running.LastFrame = Time::FrameCount();
    while (running.IsRunning()) {
        DropOrphans(running);
        const Routine innermost = running.Stack.back();
        if (!innermost->MoveNext()) {
            running.Stack.pop_back();
            continue;
        }
        if (!running.IsRunning() || innermost->HasLostOwner())
            continue;

        const Yield& wait = innermost->Current();
        if (const auto* nested = std::get_if<Routine>(&wait); nested && *nested) {
            running.Stack.push_back(*nested);
            continue;
        }
        if (const auto* game = std::get_if<WaitForSeconds>(&wait))
            running.ResumeAt = Time::GameTime() + game->Seconds;
        if (const auto* real = std::get_if<WaitForSecondsRealtime>(&wait))
            running.ResumeAt = Time::RealtimeSinceStartup() + real->Seconds;
        if (!IsConditionMet(wait).value_or(false))
            return;
    }
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    return _running && _running->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (_running)
        _running->Stopped = true;
}

RoutineScheduler::RoutineScheduler()
{
    Runtime::Current().On(FramePhase::Routines).Add(this, [this] { ResumeDue(false); });
    Runtime::Current().On(FramePhase::EndOfFrame).Add(this, [this] { ResumeDue(true); });
}

RoutineScheduler::~RoutineScheduler()
{
    // A frame may hold its own handle.
    for (const auto& running : std::exchange(_running, {}))
        running->Stack.clear();
}

RoutineHandle RoutineScheduler::Start(const Owner& host, Routine routine)
{
    if (!routine || !host.GetLifetime().IsAlive())
        return {};
    const auto running = std::make_shared<RunningRoutine>();
    running->Host = host.GetLifetime();
    running->Stack.push_back(std::move(routine));
    _running.push_back(running);
    if (!RunGuarded([&] { Advance(*running); }))
        running->Stopped = true;
    return RoutineHandle(running);
}

void RoutineScheduler::Stop(const Owner& host, const Routine& routine)
{
    for (const auto& running : _running) {
        if (running->Host == host.GetLifetime() && running->IsRunning() && running->Stack.front() == routine)
            running->Stopped = true;
    }
}

void RoutineScheduler::StopAll(const Owner& host)
{
    for (const auto& running : _running) {
        if (running->Host == host.GetLifetime())
            running->Stopped = true;
    }
}

void RoutineScheduler::ResumeDue(bool endOfFrame)
{
    // Routines started meanwhile are appended, and wait for the next pass.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        RunningRoutine& running = *_running[i];
        const bool completed = RunGuarded([&] {
            if (running.IsRunning() && IsDue(running, endOfFrame))
                Advance(running);
        });
        if (!completed)
            running.Stopped = true;
    }

    // Freeing a frame runs destructors, which may start routines: first put the list in order.
    std::vector<std::vector<Routine>> ended;
    std::erase_if(_running, [&](const auto& running) {
        if (running->IsRunning())
            return false;
        ended.push_back(std::exchange(running->Stack, {}));
        return true;
    });
}

} // namespace Engine
