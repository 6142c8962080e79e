/*
 * Presents the resource cheats as one object that can be handled both as a ConsoleActionGroup and
 * as an IResourceConsoleActions. The public methods without parameters have the plain shape of a
 * console action, while the other methods take the resource, quarter or cheat they work on as
 * arguments. All of them work through the same four references given to the constructor.
 */
#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"
#include "game/devtools/console/IResourceConsoleActions.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/cheats/ICheatService.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

// Forward declarations are enough here, because the class holds these types by reference alone.
class INetworkGateway;
class IPlayerProfileDataProvider;
class IResourceService;

/// Currencies, manager cards and experience: changed locally at once, and by a predicted cheat on the server.
class ResourceConsoleActions final : public ConsoleActionGroup, public IResourceConsoleActions {
public:
    ResourceConsoleActions(INetworkGateway& networkGateway, Core::IMessageHubService& messageHubService,
                           IResourceService& resourceService, IPlayerProfileDataProvider& playerProfileDataProvider)
        : _networkGateway(networkGateway),
          _messageHubService(messageHubService),
          _resourceService(resourceService),
          _playerProfileDataProvider(playerProfileDataProvider)
    {}

    void CheatResource(const std::string& resourceId, std::int64_t amount) override;
    // This overload shares its name with the action without parameters, so a member pointer to
    // CheatSoftCurrency needs a target type that picks one of the two.
    void CheatSoftCurrency(const QuarterPtr& quarter, Modules::IdleNumber amount);

    void MakeMeRich();
    void MakeMeBroke();
    void CheatSoftCurrency();
    void CheatTonsSoftCurrency();
    void CheatSpecialCurrency();
    void CheatCityCurrency();
    void CheatHardCurrency();
    void CheatManagerCards();
    void IncreaseXp();

private:
    void AddActions() override;
    void CheatSelectedQuarter(std::int64_t amount);
    void CheatResourceZero(const std::string& resourceId);
    void RequestCheat(const std::string& cheat, const CheatParameters& parameters, std::string successLog);

    // None of the four is owned. They must outlive this group, and as references they cannot be
    // bound anew.
    INetworkGateway& _networkGateway;
    Core::IMessageHubService& _messageHubService;
    IResourceService& _resourceService;
    IPlayerProfileDataProvider& _playerProfileDataProvider;
};

} // namespace Zavrinto::Game
