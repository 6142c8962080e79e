#include "game/features/quarter/QuarterListener.h"

#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleSimulation.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/quarter/PrestigeQuarterWelcomePopupUiData.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {
namespace {

constexpr Engine::WaitForSeconds PopupDelay{1};

/// When the player last left the quarter. Before it has been left in this run, as at a start, that is when they last
/// played, which the latest cycle of an automated building tells: the server moves those on to the end of play,
/// whether the game quit or crashed, and it pays the video of the welcome back only from the same moment on.
Engine::DateTime LastLeft(const QuarterVO& quarter)
{
    if (quarter.LastQuarterClosedDate != Engine::DateTime::MinValue())
        return quarter.LastQuarterClosedDate;
    Engine::DateTime latest = Engine::DateTime::MinValue();
    for (const BuildingPtr& building : quarter.Buildings) {
        if (building->Production.Automated)
            latest = std::max(latest, building->Production.LastCollectTime);
    }
    return latest;
}

} // namespace

void QuarterListener::Initialize()
{
    using QuarterPrestigedMessage = QuarterMessages::QuarterPrestigedMessage;
    _messageHubService.Subscribe<QuarterPrestigedMessage>(
        this, [this](const QuarterPrestigedMessage& message) { _prestigedQuarter = message.QuarterVO; });
    _messageHubService.Subscribe<QuarterStateMessages::QuarterLoadingComplete>(
        this, &QuarterListener::OnQuarterLoadingComplete);
    _messageHubService.Subscribe(this, &QuarterListener::OnPause);
    _uiService.UiOpened.Add(this, [this](const Core::IUiDefinition& view, const Core::UiLayerDefinition&) {
        if (&view == &UiViews::QuarterEnteredPopup)
            _welcomeBackShown = true;
    });
    _uiService.UiClosed.Add(this, [this](const Core::IUiDefinition& view, const Core::UiLayerDefinition&) {
        if (&view == &UiViews::QuarterEnteredPopup)
            _welcomeBackUnpaid = _welcomeBackShown = false;
    });
}

void QuarterListener::OnQuarterLoadingComplete()
{
    if (_prestigedQuarter)
        _coroutineService.StartCoroutine(ShowPrestigeWelcome(std::exchange(_prestigedQuarter, nullptr)));
    HandleAwayProduction();
}

void QuarterListener::OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message)
{
    if (!message.PauseStatus) {
        SettleShownWelcomeBack();
        HandleAwayProduction();
        _showQuarterWelcomeBackPopup = true;
    } else if (DPL::AdsDataProvider().IsAdPlaying()) {
        _showQuarterWelcomeBackPopup = false;
    }
}

void QuarterListener::HandleAwayProduction()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;

    const Engine::TimeSpan timeAway =
        quarter->GetTimespanSinceLastQuarterProductionCollection(_dateTimeProvider.UtcNow());
    const Engine::DateTime left = LastLeft(*quarter);
    const Modules::IdleNumber amount = _quarterProductionService.CalculateInactiveProductionAndRestart(*quarter);
    _idleSimulation.StartSimulation();

    if (_showQuarterWelcomeBackPopup && !_welcomeBackUnpaid && !DPL::TutorialDataProvider().IsTutorialRunning()) {
        quarter->LastIdleProductionAmount = amount;
        if (amount <= Modules::IdleNumber::Zero)
            return;
        if (HasPopupTimeoutPassed(left)) {
            _welcomeBackUnpaid = true;
            _coroutineService.StartCoroutine(ShowWelcomeBack(quarter, timeAway));
            return;
        }
    }
    // The cycles have been moved on, so whatever no popup will pay must be paid now.
    _quarterProductionService.CollectQuarterIdleProduction(quarter, amount, false, 1.0);
}

void QuarterListener::SettleShownWelcomeBack()
{
    // The server books a return from the background as it books a start, and the video then doubles the return's
    // pay-out. So a welcome back still shown from before is paid as it stands, and makes way for the return's.
    if (!_welcomeBackShown || DPL::AdsDataProvider().IsAdPlaying())
        return;
    _uiService.CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
    _welcomeBackUnpaid = false;
}

bool QuarterListener::HasPopupTimeoutPassed(Engine::DateTime left) const
{
    const auto* config = DPL::GameDefinitionDataProvider().Get<GameConfigDefinition>(GameConfigConstants::Default);
    return _dateTimeProvider.UtcNow() > left.AddSeconds(config ? config->QuarterWelcomeBackPopupTimeout : 0);
}

Engine::Routine QuarterListener::ShowPrestigeWelcome(QuarterPtr quarter)
{
    co_yield PopupDelay;
    _uiService.OpenUi(UiViews::PrestigeQuarterWelcomePopup, UiLayers::PortraitPopups,
                      PrestigeQuarterWelcomePopupUiData{.Quarter = quarter});
}

Engine::Routine QuarterListener::ShowWelcomeBack(QuarterPtr quarter, Engine::TimeSpan timeAway)
{
    co_yield PopupDelay;
    // A tutorial that began meanwhile would lie under the popup, and could not go on.
    if (DPL::TutorialDataProvider().IsTutorialRunning()) {
        _welcomeBackUnpaid = false;
        _quarterProductionService.CollectQuarterIdleProduction(quarter, quarter->LastIdleProductionAmount, false, 1.0);
        co_return;
    }
    _uiService.OpenUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups,
                      QuarterEnteredPopupUiData{.QuarterVO = quarter, .TimeSinceLastCollection = timeAway});
}

} // namespace Zavrinto::Game
