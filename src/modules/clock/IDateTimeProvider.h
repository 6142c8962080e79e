#pragma once

#include "engine/time/DateTime.h"

namespace Zavrinto::Modules {

/// The server-corrected clock, from which every game time is read.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;

    /// Device time minus server time; zero until the first server time arrives.
    virtual Engine::TimeSpan ClientServerDelta() const = 0;
    virtual Engine::DateTime UtcNow() const = 0;
    virtual void SetCurrentServerTime(Engine::DateTime serverTime) = 0;
};

} // namespace Zavrinto::Modules
