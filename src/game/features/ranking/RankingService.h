/*
 * Ties the message hub and the network gateway together behind the ranking interface. It holds
 * both by reference, so they must outlive it, and it keeps no record of the requests it has sent.
 */
#pragma once

#include "game/features/ranking/IRankingService.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class INetworkGateway;

/// The main context owns it.
class RankingService final : public IRankingService {
public:
    RankingService(Core::IMessageHubService& hub, INetworkGateway& gateway) : _hub(hub), _gateway(gateway) {}

    void UpdateRanking(const RankingVO& ranking) override;
    void SendRankingPlayerAroundRequest(const std::string& rankingName, const std::optional<std::string>& scheduleName,
                                        std::optional<Engine::DateTime> startTime) override;

private:
    Core::IMessageHubService& _hub;
    INetworkGateway& _gateway;
};

} // namespace Zavrinto::Game
