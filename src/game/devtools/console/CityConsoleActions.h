/*
 * A console action group that holds five services by reference: ResetQuarters uses them to change
 * the city, tell the rest of the client and send the request, and AddActions puts it on the
 * console.
 */
#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Zavrinto::Core {
// Forward declarations are enough here, because the class stores only references; the source file
// includes the full types.
class IMessageHubService;
}
namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class GameStateChart;
class INetworkGateway;
class IQuestlineModel;

/// Empties the selected city of its quarters, here and on the server, and returns to the city map.
class CityConsoleActions final : public ConsoleActionGroup {
public:
    // The services are not owned, so they must outlive the group.
    CityConsoleActions(INetworkGateway& networkGateway, Core::IMessageHubService& messageHubService,
                       Modules::IDateTimeProvider& dateTimeProvider, IQuestlineModel& questlineModel,
                       GameStateChart& gameStateChart)
        : _networkGateway(networkGateway),
          _messageHubService(messageHubService),
          _dateTimeProvider(dateTimeProvider),
          _questlineModel(questlineModel),
          _gameStateChart(gameStateChart)
    {}

    void ResetQuarters();

private:
    void AddActions() override;

    INetworkGateway& _networkGateway;
    Core::IMessageHubService& _messageHubService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    IQuestlineModel& _questlineModel;
    GameStateChart& _gameStateChart;
};

} // namespace Zavrinto::Game
