#pragma once

#include "game/features/ranking/RankingVO.h"

namespace Zavrinto::Game {

/// Asks the server for a leaderboard, and announces it when it comes.
class IRankingService {
public:
    virtual ~IRankingService() = default;

    virtual void UpdateRanking(const RankingVO& ranking) = 0;
    /// Anything but the plain player-level ranking is logged as an error, and not sent.
    virtual void SendRankingPlayerAroundRequest(const std::string& rankingName,
                                                const std::optional<std::string>& scheduleName = {},
                                                std::optional<Engine::DateTime> startTime = {}) = 0;
};

} // namespace Zavrinto::Game
