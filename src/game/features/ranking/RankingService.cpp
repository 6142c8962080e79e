/*
 * Requests a leaderboard from the server and announces a received one on the message hub. The two
 * are separate calls: a request returns nothing, and UpdateRanking publishes whatever it is given.
 */
#include "game/features/ranking/RankingService.h"

#include "game/integration/logger/LoggerGame.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/modules/ranking.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void RankingService::UpdateRanking(const RankingVO& ranking)
{
    _hub.Publish(RankingMessages::RankingReceivedMessage{.RankingVO = ranking});
}

void RankingService::SendRankingPlayerAroundRequest(const std::string& rankingName,
                                                    const std::optional<std::string>& scheduleName,
                                                    std::optional<Engine::DateTime> startTime)
{
    // A schedule or start time lengthens the key, so either one makes it differ from the plain
    // name. "player-level" is sent, while "player-level:weekly" is logged and dropped.
    std::string key = rankingName;
    if (scheduleName)
        key += ":" + *scheduleName;
    if (startTime)
        key += ":" + startTime->ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ");

    if (key != RankingConstants::PlayerLevel) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "Unexpected ranking requested: " + key);
        return;
    }
    _gateway.Request(RequestMapping::RankingPlayerAround());
}

} // namespace Zavrinto::Game
