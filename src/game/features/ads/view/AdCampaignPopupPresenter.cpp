/*
 * Drives the popup for the income boost ad. UpdateStateAndLayout is the centre: it derives the
 * state from the running boost, then sets buttons, texts and containers to match. It runs on
 * opening, when this ad closes, when the loading status changes, and when the countdown reaches
 * zero. While a boost runs below the limit, a tick each second refreshes only the bar through
 * RemainingSeconds and ShowRemaining. The boost itself is granted elsewhere; here it is read
 * afresh from the buff data each time.
 */
#include "game/features/ads/view/AdCampaignPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/PlayRewardedVideoAdAction.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaTime.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "modules/clock/IDateTimeProvider.h"
#include "modules/tick/ITickProvider.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;

namespace Keys = LocaKeys::Base::AdsCampaignPopup;

namespace {

// The first buff is enough, since RewardVideoAdAction replaces a running boost of this ad instead
// of adding a second.
std::optional<BuffVO> ActiveBoost(const AdDefinition& ad, DateTime now)
{
    std::vector<BuffVO> buffs = DPL::BuffDataProvider().GetActiveBySource(ad, now);
    if (buffs.empty())
        return std::nullopt;
    return std::move(buffs.front());
}

// A buff without a duration gets the lowest possible span, which is too short for the limit and
// which RemainingSeconds turns into 0.
TimeSpan RemainingOf(const BuffVO& buff, DateTime now)
{
    return buff.Duration ? buff.Duration->GetRemainingDuration(now) : TimeSpan::MinValue();
}

std::string Multiplier(double value)
{
    return FormatValue(value, {}, Loca::Culture()) + "x";
}

} // namespace

const AdDefinition* AdCampaignPopupPresenter::Ad()
{
    return DPL::GameDefinitionDataProvider().Get<AdDefinition>(AdConstants::AdsVideoAd);
}

// Both watch buttons do the same thing; they differ in the state that shows them.
void AdCampaignPopupPresenter::OnLoaded()
{
    okayButton->OnClick.Add(this, [this] { Close(); });
    watchButton->OnClick.Add(this, &AdCampaignPopupPresenter::Watch);
    watchToAddTimeButton->OnClick.Add(this, &AdCampaignPopupPresenter::Watch);
}

void AdCampaignPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    Subscribe<AdsMessages::AdClosedMessage>(this, [this](const AdsMessages::AdClosedMessage& message) {
        // The null test matters because Ad() may be null as well, and two nulls would compare
        // equal.
        if (message.AdDefinition && message.AdDefinition == Ad())
            UpdateStateAndLayout();
    });
    Subscribe<AdsMessages::AdLoadingStatusChangedMessage>(this, &AdCampaignPopupPresenter::UpdateStateAndLayout);
    UpdateStateAndLayout();
}

// Without this the tick would go on updating a popup that is closed.
void AdCampaignPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    StopTicking();
}

void AdCampaignPopupPresenter::Watch()
{
    if (const AdDefinition* ad = Ad())
        _actionLocator->PlayRewardedVideoAdAction->Execute({.AdDefinition = ad});
}

// Names the same object, method and trigger as the subscription in UpdateStateAndLayout, and has
// to change along with it. It is also called when no tick is running.
void AdCampaignPopupPresenter::StopTicking()
{
    _tickProvider->Unsubscribe({this, &AdCampaignPopupPresenter::OnSecondPassed},
                               Modules::TriggerType::OncePerSecondRealTime);
}

// Without the ad's definition the popup is left as it was. The state must be settled before the
// rest, because the layout and RemainingSeconds both read it.
void AdCampaignPopupPresenter::UpdateStateAndLayout()
{
    const AdDefinition* ad = Ad();
    if (!ad)
        return;
    const DateTime now = DPL::DateTimeProvider().UtcNow();
    const std::optional<BuffVO> buff = ActiveBoost(*ad, now);
    // The limit counts as reached within a minute of the maximum. With a maximum of 14400 seconds,
    // 14340 left are LimitReached and 14339 are AdBoostActive. Without that margin a boost just
    // filled up would drop out of the state a moment later.
    if (!buff)
        _adState = State::None;
    else if (RemainingOf(*buff, now).TotalSeconds() >= double(ad->MaxTotalDuration - MinuteInSeconds))
        _adState = State::LimitReached;
    else
        _adState = State::AdBoostActive;

    watchButton->Object().SetActive(_adState == State::None);
    okayButton->Object().SetActive(_adState == State::LimitReached);
    watchToAddTimeButton->Object().SetActive(_adState == State::AdBoostActive);
    // One answer drives both buttons and the spinners, so a spinner shows exactly while watching
    // is not possible.
    const bool canWatch = _actionLocator->PlayRewardedVideoAdAction->CanExecute({.AdDefinition = ad});
    watchButton->SetInteractable(canWatch, true);
    watchToAddTimeButton->SetInteractable(canWatch, true);
    for (const Handle<SceneObject>& spinner : adLoadingSpinners)
        spinner->SetActive(!canWatch);
    if (_adState == State::AdBoostActive) {
        const DurationWithUnit added = LocaTime::GetFormattedDurationWithUnit(ad->Duration, true);
        addTimeButtonValueText->SetText(added.FormattedValue);
        addTimeButtonUnitText->SetText(added.Unit);
    }

    // Indexed by the numeric value of State, so the rows must keep the order of the enum: 0 for
    // None, 1 for AdBoostActive, 2 for LimitReached.
    static constexpr std::pair<const char*, const char*> Texts[]{
        {Keys::HeadlineNone, Keys::ClaimTextNone},
        {Keys::HeadlineActive, Keys::ClaimTextActive},
        {Keys::HeadlineLimitReached, Keys::ClaimTextLimitReached}};
    const auto& [headline, claim] = Texts[static_cast<int>(_adState)];
    headerText->SetText(Loca::GetText(headline));
    claimText->SetText(Loca::GetText(claim));

    explanationContainer->SetActive(_adState == State::None);
    progressContainer->SetActive(_adState != State::None);
    if (_adState == State::None) {
        explanationValueText->SetText(Multiplier(ad->Value));
        explanationDurationText->SetText(LocaTime::GetShortFormattedDuration(ad->Duration));
    } else {
        watchHint->SetActive(_adState == State::AdBoostActive);
        maxedHint->SetActive(_adState == State::LimitReached);
        // The range is set before ShowRemaining places the progress within it.
        progressBar->SetMinMax(0, float(ad->MaxTotalDuration));
        ShowRemaining(RemainingSeconds(now));
        progressValueText->SetText(Multiplier(ad->Value));
    }

    // Only a running countdown needs the tick. At the limit the bar stands still at its full
    // length until the next update of the layout.
    if (_adState == State::AdBoostActive)
        _tickProvider->Subscribe({this, &AdCampaignPopupPresenter::OnSecondPassed},
                                 Modules::TriggerType::OncePerSecondRealTime);
    else
        StopTicking();
}

std::int64_t AdCampaignPopupPresenter::RemainingSeconds(DateTime now) const
{
    const AdDefinition* ad = Ad();
    if (!ad)
        return 0;
    // Matches the minute of tolerance in UpdateStateAndLayout: 14350 seconds left of 14400 are
    // shown as 14400.
    if (_adState == State::LimitReached)
        return ad->MaxTotalDuration;
    const std::optional<BuffVO> buff = ActiveBoost(*ad, now);
    if (!buff)
        return 0;
    const TimeSpan remaining = RemainingOf(*buff, now);
    // The fraction is cut off, so 59.9 seconds show as 59, and less than one second already counts
    // as 0.
    return remaining.Ticks() <= 0 ? 0 : std::int64_t(remaining.TotalSeconds());
}

void AdCampaignPopupPresenter::ShowRemaining(std::int64_t seconds)
{
    progressBar->SetProgress(seconds);
    progressBar->SetText(LocaTime::GetFormattedTime(TimeSpan::FromSeconds(double(seconds))));
}

// Zero means the boost has ended or is in its last fraction of a second, so the whole layout is
// worked out again. If the buff is still active at 0.4 seconds, the state stays AdBoostActive and
// a later tick finds it gone.
void AdCampaignPopupPresenter::OnSecondPassed()
{
    const std::int64_t seconds = RemainingSeconds(DPL::DateTimeProvider().UtcNow());
    if (seconds != 0)
        ShowRemaining(seconds);
    else
        UpdateStateAndLayout();
}

} // namespace Zavrinto::Game
