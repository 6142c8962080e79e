#pragma once

#include <cstdint>

namespace Zavrinto::Game {

/// A marketing service that wants to know when the player comes back. It ignores the days it has no event for.
class IRetentionTracker {
public:
    virtual ~IRetentionTracker() = default;
    virtual void TrackRetentionEvent(std::int64_t daysSinceRegistration) = 0;
};

} // namespace Zavrinto::Game
