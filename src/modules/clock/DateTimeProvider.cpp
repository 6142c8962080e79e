/*
 * Derives server time from the device clock. If the device reads 12:05 when the server says 12:00,
 * the delta is 5 minutes, and a later 12:15 reads as 12:10.
 */
#include "modules/clock/DateTimeProvider.h"

#include "engine/time/Time.h"

namespace Zavrinto::Modules {

Engine::DateTime DateTimeProvider::UtcNow() const
{
    return Engine::Time::UtcNow() - _clientServerDelta;
}

void DateTimeProvider::SetCurrentServerTime(Engine::DateTime serverTime)
{
    _clientServerDelta = Engine::Time::UtcNow() - serverTime;
}

} // namespace Zavrinto::Modules
