#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/quarter/TimesAway.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "modules/clock/IDateTimeProvider.h"
#include "modules/idle_number/IdleNumber.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

#include <optional>
#include <vector>

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class IdleSimulation;
class IQuarterProductionService;

/// Welcomes the player into a quarter: pays what was earned while away, itself or through the welcome-back popup.
/// Time away ends at the startup and on each return from the background, as the server books it; what a quarter earns
/// after that until it is opened, on the city map or while loading, is play, paid at once and never doubled.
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
    /// What a quarter earned since its last collection: the newest time away for which the popup may be offered, and
    /// the rest.
    struct Earnings {
        Modules::IdleNumber Welcome;
        Engine::TimeSpan TimeAway;
        /// Of the time away that `Welcome` pays; none when nothing is left to the popup.
        std::optional<Engine::DateTime> WelcomeEnded;
        Modules::IdleNumber Plain;
    };

    void OnStartup();
    void OnQuarterLoadingComplete();
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void HandleAwayProduction();
    /// Works out what the quarter earned in each time away and in play since, and moves its cycles on past it.
    Earnings CalculateEarningsAndRestart(QuarterVO& quarter, const std::vector<TimesAway::TimeAway>& timesAway);
    void SettleShownWelcomeBack();
    Engine::TimeSpan WelcomeBackAfter() const;
    Engine::Routine ShowPrestigeWelcome(QuarterPtr quarter);
    Engine::Routine ShowWelcomeBack(QuarterPtr quarter, Engine::TimeSpan timeAway);

    Core::IMessageHubService& _messageHubService;
    Core::IUiService& _uiService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Core::ICoroutineService& _coroutineService;
    IQuarterProductionService& _quarterProductionService;
    IdleSimulation& _idleSimulation;
    TimesAway _timesAway;
    /// Prestiged since the last quarter was entered.
    QuarterPtr _prestigedQuarter;
    bool _showQuarterWelcomeBackPopup = true;
    /// From the moment the popup is due until it has closed, and so paid.
    bool _welcomeBackUnpaid = false;
    /// From the moment the popup opens until it has closed.
    bool _welcomeBackShown = false;
};

} // namespace Zavrinto::Game
