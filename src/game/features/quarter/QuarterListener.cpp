#include "game/features/quarter/QuarterListener.h"

#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleSimulation.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/quarter/PrestigeQuarterWelcomePopupUiData.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/network/NetworkMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {
namespace {

constexpr Engine::WaitForSeconds PopupDelay{1};
/// How far the stamp on a startup's cities may lie from the game's time as it reads them. The game sets its clock from
/// the same answer, so the two agree but for the moments of making and reading it; a stamp further off comes from an
/// earlier start, as a state restored without a server has.
const Engine::TimeSpan StartupAnswerTime = Engine::TimeSpan::FromSeconds(60);

/// When the player last played in the quarter, where a start's time away begins: the latest cycle of an automated
/// building, which the server moves on to the end of play, whether the game quit or crashed. It pays the video of a
/// start's welcome back only from the same moment on.
Engine::DateTime LastPlayed(const QuarterVO& quarter)
{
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
    _messageHubService.Subscribe<NetworkMessages::StartupRequestSuccessMessage>(this, &QuarterListener::OnStartup);
    _uiService.UiOpened.Add(this, [this](const Core::IUiDefinition& view, const Core::UiLayerDefinition&) {
        if (&view == &UiViews::QuarterEnteredPopup)
            _welcomeBackShown = true;
    });
    _uiService.UiClosed.Add(this, [this](const Core::IUiDefinition& view, const Core::UiLayerDefinition&) {
        if (&view == &UiViews::QuarterEnteredPopup)
            _welcomeBackUnpaid = _welcomeBackShown = false;
    });
}

void QuarterListener::OnStartup()
{
    // The server books the time away until the moment that it stamps on the cities it sends, and the game pays the
    // same; without a server, until the state was restored.
    const Engine::DateTime now = _dateTimeProvider.UtcNow();
    std::optional<Engine::DateTime> stamp;
    for (const CityPtr& city : DPL::CitiesDataProvider().GetAllCities()) {
        const Engine::TimeSpan off = city->LastUpdate > now ? city->LastUpdate - now : now - city->LastUpdate;
        if (off <= StartupAnswerTime && (!stamp || city->LastUpdate < *stamp))
            stamp = city->LastUpdate;
    }
    _timesAway.Start(stamp.value_or(now));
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
        const std::optional<TimesAway::TimeAway> back = _timesAway.Resume(_dateTimeProvider.UtcNow());
        // Only a return long enough for a popup of its own takes the place of the one on the screen; a shorter one is
        // paid at once, and leaves that one to the player.
        if (back && back->OffersPopup(*back->Left, WelcomeBackAfter()))
            SettleShownWelcomeBack();
        HandleAwayProduction();
        _showQuarterWelcomeBackPopup = true;
        return;
    }
    _timesAway.Pause(_dateTimeProvider.UtcNow());
    if (DPL::AdsDataProvider().IsAdPlaying())
        _showQuarterWelcomeBackPopup = false;
}

void QuarterListener::HandleAwayProduction()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;

    const std::vector<TimesAway::TimeAway> timesAway =
        _timesAway.Welcome(quarter->DefinitionId(), _dateTimeProvider.UtcNow());
    const Earnings earnings = CalculateEarningsAndRestart(*quarter, timesAway);
    _idleSimulation.StartSimulation();
    // Whatever is paid from here on, the currency holds every one of these times away but for the popup's, and the
    // next action says so. Set before anything is paid, as a payment may set off an action.
    if (!timesAway.empty()) {
        quarter->WelcomedUntil = timesAway.back().Ended;
        quarter->WelcomedUntilLeft = timesAway.back().Left;
    }

    if (_showQuarterWelcomeBackPopup && !_welcomeBackUnpaid && !DPL::TutorialDataProvider().IsTutorialRunning()) {
        quarter->LastIdleProductionAmount = earnings.Welcome;
        quarter->WelcomeBackEnded = earnings.WelcomeEnded;
        if (earnings.Welcome > Modules::IdleNumber::Zero) {
            quarter->WelcomeBackDue = true;
            if (earnings.Plain > Modules::IdleNumber::Zero)
                _quarterProductionService.CollectQuarterIdleProduction(quarter, earnings.Plain, false, 1.0);
            _welcomeBackUnpaid = true;
            _coroutineService.StartCoroutine(ShowWelcomeBack(quarter, earnings.TimeAway));
            return;
        }
    }
    // The cycles have been moved on, so whatever no popup will pay must be paid now. A popup still due keeps what it
    // offers, and the time away that its video names.
    _quarterProductionService.CollectQuarterIdleProduction(quarter, earnings.Plain + earnings.Welcome, false, 1.0);
}

QuarterListener::Earnings
QuarterListener::CalculateEarningsAndRestart(QuarterVO& quarter, const std::vector<TimesAway::TimeAway>& timesAway)
{
    // Each time away is paid as the server books it: up to the limit for time away from each building's last
    // collection, with the game's play before and after it in full. Only the newest that the popup may offer is left
    // to it, and its video names that one to the server, which doubles the same.
    const Engine::DateTime lastPlayed = LastPlayed(quarter);
    Earnings earnings;
    for (const TimesAway::TimeAway& away : timesAway) {
        if (away.Left)
            earnings.Plain += _quarterProductionService.CalculatePlayedProductionAndRestart(quarter, *away.Left);
        const Engine::TimeSpan timeAway = quarter.GetTimespanSinceLastQuarterProductionCollection(away.Ended);
        const Modules::IdleNumber amount =
            _quarterProductionService.CalculateInactiveProductionAndRestart(quarter, away.Ended);
        if (amount > Modules::IdleNumber::Zero && away.OffersPopup(lastPlayed, WelcomeBackAfter())) {
            earnings.Plain += std::exchange(earnings.Welcome, amount);
            earnings.TimeAway = timeAway;
            earnings.WelcomeEnded = away.Ended;
        } else {
            earnings.Plain += amount;
        }
    }
    earnings.Plain +=
        _quarterProductionService.CalculatePlayedProductionAndRestart(quarter, _dateTimeProvider.UtcNow());
    return earnings;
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

Engine::TimeSpan QuarterListener::WelcomeBackAfter() const
{
    const auto* config = DPL::GameDefinitionDataProvider().Get<GameConfigDefinition>(GameConfigConstants::Default);
    return Engine::TimeSpan::FromSeconds(config ? config->QuarterWelcomeBackPopupTimeout : 0);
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
    // Left meanwhile: over the city map its video has nothing to pay, so the popup waits until the quarter is in view
    // again, and opens a moment after it as ever. Until then the currency does not hold it, and each action says so.
    const auto inView = [id = quarter->DefinitionId()] {
        const QuarterPtr selected = DPL::CitiesDataProvider().SelectedQuarter();
        return selected && selected->DefinitionId() == id && selected->InPlay;
    };
    while (!inView()) {
        co_yield Engine::WaitUntil{inView};
        co_yield PopupDelay;
    }
    // A tutorial that began meanwhile would lie under the popup, and could not go on.
    if (DPL::TutorialDataProvider().IsTutorialRunning()) {
        _welcomeBackUnpaid = false;
        _quarterProductionService.CollectWelcomeBack(quarter, false, 1.0);
        co_return;
    }
    _uiService.OpenUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups,
                      QuarterEnteredPopupUiData{.QuarterVO = quarter, .TimeSinceLastCollection = timeAway});
}

} // namespace Zavrinto::Game
