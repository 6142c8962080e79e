#pragma once

#include "engine/time/DateTime.h"
#include "zavcore/message_hub/IMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace Zavrinto::Game {

struct RankingConstants {
    /// The only ranking that the server keeps.
    static constexpr char PlayerLevel[] = "player-level";
};

struct RankingEntryVO {
    std::string EntityId;
    std::string Name;
    double Score = 0;
    std::int64_t Rank = 0;
};

/// The part of a leaderboard around one entity.
struct RankingVO {
    std::string RankingName;
    std::optional<std::string> ScheduleName;
    std::optional<Engine::DateTime> StartTime;
    std::vector<RankingEntryVO> Entries;
    std::string RequestedEntityId;
};

struct RankingMessages {
    struct RankingReceivedMessage : Core::IMessage {
        Game::RankingVO RankingVO;
    };
};

} // namespace Zavrinto::Game
