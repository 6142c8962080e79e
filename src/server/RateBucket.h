#pragma once

#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>

namespace Zavrinto::Server {

/// A bucket that holds up to `burst` starts and gains one every `everySeconds`, on whichever clock its owner keeps:
/// the machine's steady clock or the server's own. Each owner keeps its buckets; none is shared between threads.
template <class TimePoint>
class RateBucket {
public:
    RateBucket(int burst, TimePoint now) : _tokens(burst), _checked(now) {}

    /// Takes one start, false when none is left. A rate of zero seconds or less never refills.
    bool Take(int burst, double everySeconds, TimePoint now)
    {
        if (everySeconds > 0)
            _tokens = std::min(double(burst), _tokens + std::max(SecondsOf(now - _checked), 0.0) / everySeconds);
        _checked = now;
        if (_tokens < 1)
            return false;
        _tokens -= 1;
        return true;
    }

    TimePoint Checked() const { return _checked; }

private:
    template <class Rep, class Period>
    static double SecondsOf(std::chrono::duration<Rep, Period> span)
    {
        return std::chrono::duration<double>(span).count();
    }
    static double SecondsOf(Engine::TimeSpan span) { return span.TotalSeconds(); }

    double _tokens;
    TimePoint _checked;
};

} // namespace Zavrinto::Server
