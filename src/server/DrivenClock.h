#pragma once

#include "engine/time/DateTime.h"

#include <atomic>

namespace Zavrinto::Server {

/// A clock that moves only when told to, from any thread: `options.Clock = std::ref(clock)`. It outlives the server.
class DrivenClock {
public:
    explicit DrivenClock(Engine::DateTime start) : _ticks(start.Ticks()) {}

    Engine::DateTime operator()() const { return Engine::DateTime::FromTicks(_ticks); }
    void Set(Engine::DateTime time) { _ticks = time.Ticks(); }
    void Advance(Engine::TimeSpan span) { _ticks += span.Ticks(); }

private:
    std::atomic<std::int64_t> _ticks;
};

} // namespace Zavrinto::Server
