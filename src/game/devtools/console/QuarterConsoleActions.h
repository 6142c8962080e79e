#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core
namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class INetworkGateway;

/// Empties or completes the selected quarter.
class QuarterConsoleActions final : public ConsoleActionGroup {
public:
    QuarterConsoleActions(INetworkGateway& networkGateway, Core::IMessageHubService& messageHubService,
                          Modules::IDateTimeProvider& dateTimeProvider, Core::IUiService& uiService)
        : _networkGateway(networkGateway),
          _messageHubService(messageHubService),
          _dateTimeProvider(dateTimeProvider),
          _uiService(uiService)
    {}

    void ResetBuildings();
    /// Shows the completion dialog at once; the quarter changes with the next start.
    void Complete();

private:
    void AddActions() override;

    INetworkGateway& _networkGateway;
    Core::IMessageHubService& _messageHubService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
