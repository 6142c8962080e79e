/*
 * Decides when a survey popup opens, from a stored install date, stored flags, a feature flag and
 * the tutorial's state. Initialize must run first, as it reads or creates the install date.
 * TryTriggerSurvey opens at most one popup per call. The Mark methods store the progress before
 * they publish it, so listeners that ask again see the new state.
 */
#include "game/features/survey/SurveyService.h"

#include "engine/core/Exceptions.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/survey/GetSurveyRewardAction.h"
#include "game/features/survey/SurveyMessages.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/clock/IDateTimeProvider.h"
#include "modules/helpers/PlayerPrefsHelper.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

#include <charconv>

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

namespace {

// A stored date has its ticks in the lower 62 bits, and above them its kind.
constexpr std::int64_t UtcMarker = std::int64_t{1} << 62;
constexpr std::int64_t TicksMask = UtcMarker - 1;

std::string Pack(DateTime time)
{
    // A time of 5 ticks is stored as 4611686018427387909, which is 2^62 + 5; masking with
    // TicksMask gives back the 5.
    return std::to_string(time.Ticks() | UtcMarker);
}

std::optional<DateTime> Unpack(std::string_view text)
{
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), packed);
    // Refuses empty text, numbers that overflow, trailing characters as in "12x", and ticks beyond
    // the latest date.
    if (error != std::errc() || end != text.end() || (packed & TicksMask) > DateTime::MaxValue().Ticks())
        return std::nullopt;
    return DateTime::FromTicks(packed & TicksMask);
}

} // namespace

void SurveyService::Initialize()
{
    if (const auto stored = Unpack(Preferences::GetString(FirstGameInstallTimeKey))) {
        _firstInstallTime = *stored;
        return;
    }
    // A missing or unreadable date is replaced by the present time, so the waiting period starts
    // from now.
    _firstInstallTime = DPL::DateTimeProvider().UtcNow();
    Preferences::SetString(FirstGameInstallTimeKey, Pack(_firstInstallTime));
}

bool SurveyService::IsSurveyActive(bool ignoreSurveyTimePassed) const
{
    if (!ignoreSurveyTimePassed && !IsSurveyTimePassed())
        return false;
    // These two conditions hold even if the caller ignores the waiting time.
    return !PlayerPrefsHelper::GetBool(HasTakenSurveyPopupKey) && !DPL::TutorialDataProvider().IsTutorialRunning();
}

bool SurveyService::IsSurveyTimePassed() const
{
    // The comparison is strict. After an install on Monday at 08:00, the time has passed only
    // after Tuesday 20:00.
    return _firstInstallTime + DelayBeforeShowingSurveyPopup < DPL::DateTimeProvider().UtcNow();
}

void SurveyService::TryTriggerSurvey()
{
    // The end-game survey goes first. Its flag is set before the popup opens, so this path runs
    // once, and later calls go on to the ordinary survey.
    if (_featureFlags.IsFeatureFlagActive(Core::FeatureFlags::EndGameSurveyEnabled) &&
        !PlayerPrefsHelper::GetBool(EndGameSurveySeenKey)) {
        PlayerPrefsHelper::SetBool(EndGameSurveySeenKey, true);
        _uiService.OpenUi(UiViews::EndGameSurveyPopup, UiLayers::Popups);
        return;
    }
    // The seen flag is checked here and not in IsSurveyActive, so a dismissed survey is not opened
    // again by itself but still counts as active.
    if (IsSurveyActive(/*ignoreSurveyTimePassed=*/false) && !PlayerPrefsHelper::GetBool(HasSeenSurveyPopupKey))
        _uiService.OpenUi(UiViews::SurveyPopup, UiLayers::Popups);
}

void SurveyService::MarkSurveyAsSeen()
{
    PlayerPrefsHelper::SetBool(HasSeenSurveyPopupKey, true);
    _hub.Publish(SurveyMessages::SurveyActivated{});
}

void SurveyService::MarkSurveyAsTaken()
{
    // Must come before the message: a listener that calls IsSurveyActive in its handler would
    // otherwise still find the survey active.
    PlayerPrefsHelper::SetBool(HasTakenSurveyPopupKey, true);
    _hub.Publish(SurveyMessages::SurveyTaken{});
    _actionLocator.GetSurveyRewardAction->Execute({SurveyReward()});
}

const ResourceChangesVO& SurveyReward()
{
    const auto* config = DPL::GameDefinitionDataProvider().Get<GameConfigDefinition>(GameConfigConstants::Default);
    // Refers to the reward inside the configuration, without a copy.
    return Require(config, "The game's configuration").SurveyReward;
}

} // namespace Zavrinto::Game
