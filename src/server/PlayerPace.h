#pragma once

#include "engine/time/DateTime.h"
#include "server/RateBucket.h"

#include <algorithm>
#include <unordered_map>

namespace Zavrinto::Server {

/// How often each player may do one thing that others hear of: a few at once, then one now and again, on the server's
/// clock. It is kept in memory by the thing's handlers, on the server's thread, and shared by all of a player's games.
class PlayerPace {
public:
    /// False when the player has to wait.
    bool Take(int accountId, Engine::DateTime now, int atOnce, Engine::TimeSpan every)
    {
        auto& bucket = _buckets.try_emplace(accountId, atOnce, now).first->second;
        return bucket.Take(atOnce, std::max(every.TotalSeconds(), 1e-3), now);
    }

private:
    std::unordered_map<int, RateBucket<Engine::DateTime>> _buckets;
};

} // namespace Zavrinto::Server
