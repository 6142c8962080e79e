/*
 * Measures real time since the last Acknowledge, raises OnHeartBeat once the interval has run out
 * and OnTimeOut once the margin after it has too. Initialize sets the interval and begins the
 * first round. Acknowledge replaces the running Check with a new one, so a handler of OnHeartBeat
 * that acknowledges keeps OnTimeOut from being reached.
 */
#include "zavcore/network/StompHeartBeats.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "engine/time/Time.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

std::int64_t ParseInterval(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    // One leading plus is dropped, so "+500" gives 500.
    const auto number = Strings::ParseNumber<std::int64_t>(trimmed.starts_with('+') ? trimmed.substr(1) : trimmed);
    if (!number)
        throw FormatException("The heart-beat interval '" + trimmed + "' is not a number.");
    return *number;
}

} // namespace

std::pair<std::int64_t, std::int64_t> StompHeartBeats::ParseHeartBeats(std::string_view text)
{
    const std::vector<std::string> parts = Strings::Split(text, ',');
    if (parts.size() < 2)
        return {0, 0};
    return {ParseInterval(parts[0]), ParseInterval(parts[1])};
}

void StompHeartBeats::Initialize(Handle<ICoroutineService> coroutineService, std::int64_t outgoing,
                                 std::int64_t incoming)
{
    _coroutineService = std::move(coroutineService);
    _enabled = true;
    _intervalInMilliseconds = std::max(outgoing, incoming);
    Acknowledge();
}

void StompHeartBeats::Acknowledge()
{
    if (!_enabled)
        return;
    _acknowledgedAt = Time::RealtimeSinceStartup();
    _check.Stop();
    if (_coroutineService)
        _check = _coroutineService->StartCoroutine(Check());
}

void StompHeartBeats::Stop()
{
    // An empty handle means that no check is left to stop, as when Check calls this after a
    // handler already did.
    if (_check == RoutineHandle())
        return;
    OnHeartBeat.Clear();
    OnTimeOut.Clear();
    std::exchange(_check, {}).Stop();
}

Routine StompHeartBeats::Check()
{
    while (MillisecondsOverdue() < 0)
        co_yield NextFrame{};
    OnHeartBeat.Emit();

    while (MillisecondsOverdue() < _connectionLostTimeoutMargin)
        co_yield NextFrame{};
    OnTimeOut.Emit();
    Stop();
}

// Negative until the interval has passed. With 20000 ms, acknowledged at 100 s, it is 0 at 120 s
// and 5000, the default margin, at 125 s.
double StompHeartBeats::MillisecondsOverdue() const
{
    return (Time::RealtimeSinceStartup() - _acknowledgedAt) * 1000 - static_cast<double>(_intervalInMilliseconds);
}

} // namespace Zavrinto::Core
