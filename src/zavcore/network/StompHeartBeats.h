#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Zavrinto::Core {

class ICoroutineService;

/// The watchdog of one direction of a STOMP connection, in real time. Its handlers may acknowledge or stop it.
class StompHeartBeats final : public Engine::Owner {
public:
    /// The two numbers of a "heart-beat" header; zeros when it has fewer. Throws FormatException for other text.
    static std::pair<std::int64_t, std::int64_t> ParseHeartBeats(std::string_view text);

    /// Starts watching, with the larger of the two intervals.
    void Initialize(Engine::Handle<ICoroutineService> coroutineService, std::int64_t outgoing, std::int64_t incoming);
    /// Starts the interval anew.
    void Acknowledge();
    /// Also removes every handler.
    void Stop();

    bool Enabled() const { return _enabled; }
    std::int64_t IntervalInMilliseconds() const { return _intervalInMilliseconds; }
    int ConnectionLostTimeoutMargin() const { return _connectionLostTimeoutMargin; }
    void SetConnectionLostTimeoutMargin(int milliseconds) { _connectionLostTimeoutMargin = milliseconds; }

    /// The interval has passed without an acknowledgement.
    Engine::Signal<> OnHeartBeat;
    /// So has the margin after it.
    Engine::Signal<> OnTimeOut;

private:
    Engine::Routine Check();
    double MillisecondsOverdue() const;

    Engine::Handle<ICoroutineService> _coroutineService;
    Engine::RoutineHandle _check;
    bool _enabled = false;
    std::int64_t _intervalInMilliseconds = 0;
    int _connectionLostTimeoutMargin = 5000;
    double _acknowledgedAt = 0;
};

} // namespace Zavrinto::Core
