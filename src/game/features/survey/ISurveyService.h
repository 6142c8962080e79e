#pragma once

namespace Zavrinto::Game {

/// Offers the player a survey, once they have played for a while.
class ISurveyService {
public:
    virtual ~ISurveyService() = default;

    /// It is due, not taken yet, and no tutorial is running.
    virtual bool IsSurveyActive(bool ignoreSurveyTimePassed) const = 0;
    virtual bool IsSurveyTimePassed() const = 0;
    /// Opens the popup, if a survey is due that the player has not seen.
    virtual void TryTriggerSurvey() = 0;
    virtual void MarkSurveyAsSeen() = 0;
    /// Also grants the reward.
    virtual void MarkSurveyAsTaken() = 0;
};

} // namespace Zavrinto::Game
