#pragma once

#include "game/features/tutorial/TutorialKeys.h"
#include "tests/play/support/Journey.h"

#include <random>

namespace Zavrinto::Game {
class ITutorialDataProvider;
}

namespace Testing {

/// A new player who does what the tutorials' guide asks, and only that: reads on, and taps where the hand points. Where
/// a tutorial leaves the quarter to the player, they play it with the moves of the journey.
class GuidedJourney : public Journey {
protected:
    using Key = Zavrinto::Game::TutorialKeys;
    using Point = Zavrinto::Game::TutorialRestorePoint;

    GuidedJourney() { Options.Tutorials = true; }

    Zavrinto::Game::ITutorialDataProvider& Tutorials();
    bool IsRunning(Key key);
    Point RestorePoint();
    /// For messages.
    std::string CurrentStep();
    std::string HandState();
    void WaitForStart(Key key);
    void WaitForFinish(Key key);

    /// Does what the guide asks now, if anything. Returns whether it did something.
    bool FollowTheGuide();
    /// Follows the guide until the tutorial is finished. `atPoint` hears of each restore point as it is reached.
    void FollowToTheEnd(Key key, const std::function<void(Point)>& atPoint = {});
    /// Quits as the point is reached, once for each, and comes back to it.
    /// Returns the points that it left at.
    std::set<Point> QuitAtEachPoint(Key key);
    /// Taps all over the screen, and presses back, then leaves open what that opened.
    void TryToWanderOff(int taps = 8);

    /// Plays until the condition holds: follows whatever tutorial runs, and otherwise makes `move`, a move of the
    /// player's own. A tutorial may begin during that move and block the rest of it, which then gives up.
    void PlayUntil(const std::function<bool()>& condition, std::string_view what, const std::function<void()>& move);
    /// Whether the game carries this tutorial.
    static bool HasTutorial(Key key);

    /// A move of the player's own, where a tutorial lets them play.
    void PlayOn();
    /// Answers the dialogs that a free tap may have opened.
    void TidyUp();

    /// When set, each thing that the guide asks is saved as a numbered screenshot under this name first.
    std::string ShotName;
    std::vector<Point> FreePlay{Point::FirstQuarterPlayUntilComplete, Point::SecondQuarterMilestoneReachable,
                                Point::SecondQuarterWaitForBuildingAutomateable};

private:
    void TakeShot();

    std::string _lastRead;
    int _shots = 0;
    std::mt19937 _random{20261228};
};

} // namespace Testing
