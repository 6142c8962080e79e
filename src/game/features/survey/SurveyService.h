/*
 * Declares the survey service, the keys under which it stores its progress, and the access to the
 * configured reward.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/time/DateTime.h"
#include "game/features/survey/ISurveyService.h"

namespace Zavrinto::Core {
class FeatureFlagsModel;
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class ActionLocator;
struct ResourceChangesVO;

/// Decides when to invite the player to a survey, and keeps on the device how far they got. The main context owns it.
class SurveyService final : public ISurveyService, public Engine::IInitializable {
public:
    // These strings name values stored on the device. Changing one makes the stored value
    // unreachable: a new install key restarts the waiting time, and a new seen or taken key
    // forgets that step.
    static constexpr char FirstGameInstallTimeKey[] = "FirstGameInstallTimeKey";
    static constexpr char HasSeenSurveyPopupKey[] = "HasSeenSurveyPopupKey";
    static constexpr char HasTakenSurveyPopupKey[] = "HasTakenSurveyPopupKey";
    static constexpr char EndGameSurveySeenKey[] = "EndGameSurveySeen";
    // 36 hours, counted from the stored install date.
    static constexpr auto DelayBeforeShowingSurveyPopup =
        Engine::TimeSpan::FromTicks(36 * Engine::TimeSpan::TicksPerHour);

    SurveyService(Core::IUiService& uiService, Core::IMessageHubService& hub, ActionLocator& actionLocator,
                  Core::FeatureFlagsModel& featureFlags)
        : _uiService(uiService), _hub(hub), _actionLocator(actionLocator), _featureFlags(featureFlags)
    {}

    // Has to run before IsSurveyTimePassed, and before IsSurveyActive if the time is not ignored.
    void Initialize() override;

    bool IsSurveyActive(bool ignoreSurveyTimePassed) const override;
    bool IsSurveyTimePassed() const override;
    void TryTriggerSurvey() override;
    void MarkSurveyAsSeen() override;
    void MarkSurveyAsTaken() override;

private:
    // The service owns none of these four, so they must outlive it.
    Core::IUiService& _uiService;
    Core::IMessageHubService& _hub;
    ActionLocator& _actionLocator;
    const Core::FeatureFlagsModel& _featureFlags;
    // Holds no install date until Initialize has set it.
    Engine::DateTime _firstInstallTime;
};

/// What opening the form pays.
const ResourceChangesVO& SurveyReward();

} // namespace Zavrinto::Game
