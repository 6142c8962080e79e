#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/FeaturesFwd.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class IdleSimulation;
class IQuarterProductionService;

/// Welcomes the player into a quarter: pays what was earned while away, itself or through the welcome-back popup.
class QuarterListener final : public Engine::Owner, public Engine::IInitializable {
public:
    QuarterListener(Core::IMessageHubService& messageHubService, Core::IUiService& uiService,
                    Modules::IDateTimeProvider& dateTimeProvider, Core::ICoroutineService& coroutineService,
                    IQuarterProductionService& quarterProductionService, IdleSimulation& idleSimulation)
        : _messageHubService(messageHubService),
          _uiService(uiService),
          _dateTimeProvider(dateTimeProvider),
          _coroutineService(coroutineService),
          _quarterProductionService(quarterProductionService),
          _idleSimulation(idleSimulation)
    {}

    void Initialize() override;

private:
    void OnQuarterLoadingComplete();
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void HandleAwayProduction();
    void SettleShownWelcomeBack();
    bool HasPopupTimeoutPassed(Engine::DateTime left) const;
    Engine::Routine ShowPrestigeWelcome(QuarterPtr quarter);
    Engine::Routine ShowWelcomeBack(QuarterPtr quarter, Engine::TimeSpan timeAway);

    Core::IMessageHubService& _messageHubService;
    Core::IUiService& _uiService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Core::ICoroutineService& _coroutineService;
    IQuarterProductionService& _quarterProductionService;
    IdleSimulation& _idleSimulation;
    /// Prestiged since the last quarter was entered.
    QuarterPtr _prestigedQuarter;
    bool _showQuarterWelcomeBackPopup = true;
    /// From the moment the popup is due until it has closed, and so paid.
    bool _welcomeBackUnpaid = false;
    /// From the moment the popup opens until it has closed.
    bool _welcomeBackShown = false;
};

} // namespace Zavrinto::Game
