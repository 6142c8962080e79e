#pragma once

#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {

/// Steps every started routine, at most one resumption a frame each, in the order they were started. A Global.
/// Components and the routine service are the usual way in. An exception is logged and ends only its routine,
/// with the routines that it was nested in.
class RoutineScheduler final : public Owner {
public:
    RoutineScheduler();
    ~RoutineScheduler() override;

    /// Runs the first step before it returns. The routine ends with `host` at the latest.
    RoutineHandle Start(const Owner& host, Routine routine);
    /// Does nothing for a routine that was never started.
    void Stop(const Owner& host, const Routine& routine);
    void StopAll(const Owner& host);

private:
    void ResumeDue(bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

} // namespace Engine
