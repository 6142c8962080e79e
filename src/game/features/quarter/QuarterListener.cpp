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
/// How long before the startup's answer arrives the server may have stamped it: a stamp older than that comes from an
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
    Engine::DateTime ended = now;
    for (const CityPtr& city : DPL::CitiesDataProvider().GetAllCities()) {
        if (city->LastUpdate <= now && city->LastUpdate >= now - StartupAnswerTime)
            ended = std::min(ended, city->LastUpdate);
    }
    // Its state replaces what the game held, and so whatever earlier times away had left to pay.
    _timesAway = {{.Left = std::nullopt, .Ended = ended}};
    _timesAwayWelcomed.clear();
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
        if (_pausedAt)
            _timesAway.push_back({.Left = std::exchange(_pausedAt, std::nullopt), .Ended = _dateTimeProvider.UtcNow()});
        SettleShownWelcomeBack();
        HandleAwayProduction();
        _showQuarterWelcomeBackPopup = true;
        return;
    }
    _pausedAt = _dateTimeProvider.UtcNow();
    if (DPL::AdsDataProvider().IsAdPlaying())
        _showQuarterWelcomeBackPopup = false;
}

void QuarterListener::HandleAwayProduction()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;

    const std::vector<TimeAway> timesAway = TimesAwayOf(*quarter);
    _timesAwayWelcomed.insert_or_assign(quarter->DefinitionId(), _timesAway.size());
    const Earnings earnings = CollectEarnings(*quarter, timesAway);
    _idleSimulation.StartSimulation();

    if (_showQuarterWelcomeBackPopup && !_welcomeBackUnpaid && !DPL::TutorialDataProvider().IsTutorialRunning()) {
        quarter->LastIdleProductionAmount = earnings.Welcome;
        if (earnings.Welcome > Modules::IdleNumber::Zero) {
            if (earnings.Plain > Modules::IdleNumber::Zero)
                _quarterProductionService.CollectQuarterIdleProduction(quarter, earnings.Plain, false, 1.0);
            _welcomeBackUnpaid = true;
            _coroutineService.StartCoroutine(ShowWelcomeBack(quarter, earnings.TimeAway));
            return;
        }
    }
    // The cycles have been moved on, so whatever no popup will pay must be paid now.
    _quarterProductionService.CollectQuarterIdleProduction(quarter, earnings.Plain + earnings.Welcome, false, 1.0);
}

std::vector<QuarterListener::TimeAway> QuarterListener::TimesAwayOf(const QuarterVO& quarter) const
{
    const auto welcomed = _timesAwayWelcomed.find(quarter.DefinitionId());
    if (welcomed != _timesAwayWelcomed.end())
        return {_timesAway.begin() + static_cast<std::ptrdiff_t>(welcomed->second), _timesAway.end()};
    if (!_timesAway.empty())
        return _timesAway;
    // Without a startup heard, the time since the player last played counts as time away.
    return {{.Left = std::nullopt, .Ended = _dateTimeProvider.UtcNow()}};
}

QuarterListener::Earnings QuarterListener::CollectEarnings(QuarterVO& quarter, const std::vector<TimeAway>& timesAway)
{
    // Each time away is paid as the server books it: up to the limit for time away from each building's last
    // collection, with the game's play before and after it in full. Only the newest that the popup may offer is left
    // to it, as only that one may be doubled.
    const Engine::DateTime lastPlayed = LastPlayed(quarter);
    Earnings earnings;
    for (const TimeAway& away : timesAway) {
        if (away.Left)
            earnings.Plain += _quarterProductionService.CalculatePlayedProductionAndRestart(quarter, *away.Left);
        const Engine::TimeSpan timeAway = quarter.GetTimespanSinceLastQuarterProductionCollection(away.Ended);
        const Modules::IdleNumber amount =
            _quarterProductionService.CalculateInactiveProductionAndRestart(quarter, away.Ended);
        if (amount > Modules::IdleNumber::Zero && HasPopupTimeoutPassed(away.Left.value_or(lastPlayed), away.Ended)) {
            earnings.Plain += std::exchange(earnings.Welcome, amount);
            earnings.TimeAway = timeAway;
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

bool QuarterListener::HasPopupTimeoutPassed(Engine::DateTime left, Engine::DateTime ended) const
{
    const auto* config = DPL::GameDefinitionDataProvider().Get<GameConfigDefinition>(GameConfigConstants::Default);
    return ended > left.AddSeconds(config ? config->QuarterWelcomeBackPopupTimeout : 0);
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
