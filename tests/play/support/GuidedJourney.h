#pragma once

#include "engine/scene/SceneObject.h"
#include "game/features/tutorial/TutorialKeys.h"
#include "tests/play/support/Journey.h"

#include <random>

namespace Zavrinto::Game {
class ITutorialDataProvider;
struct TutorialPanelUiData;
} // namespace Zavrinto::Game

namespace Testing {

/// A new player who does what the tutorials' guide asks, and only that: reads on through the guide's tap area, and taps
/// where the hand is on the screen, never what a step merely names. Where a tutorial leaves the quarter to the player,
/// they play it with the moves of the journey.
class GuidedJourney : public Journey {
protected:
    using Key = Zavrinto::Game::TutorialKeys;
    using Point = Zavrinto::Game::TutorialRestorePoint;

    GuidedJourney() { Options.Tutorials = true; }

    Zavrinto::Game::ITutorialDataProvider& Tutorials();
    bool IsRunning(Key key);
    bool IsFinished(Key key);
    Point RestorePoint();
    int Level();
    /// For messages.
    std::string CurrentStep();
    std::string HandState();
    void WaitForStart(Key key);

    /// Does what the guide asks now, if anything. Returns whether it did something. A tap that the guide goes on asking
    /// for, and that showed nothing new, is tried again after a while, a few times, and then throws.
    bool FollowTheGuide();
    /// Follows the guide until `done` holds, and plays on where a tutorial leaves the quarter to the player. `meddle`
    /// comes first in each round. Throws when the guide asks for nothing for long.
    void FollowUntil(const std::function<bool()>& done, const std::function<void()>& meddle = {});
    /// Follows the guide until the tutorial is finished. `atPoint` hears of each restore point as it is reached.
    void FollowToTheEnd(Key key, const std::function<void(Point)>& atPoint = {});
    /// Quits as the point is reached, once for each, and comes back to it.
    /// Returns the points that it left at.
    std::set<Point> QuitAtEachPoint(Key key);
    /// Waits until the guide says `words`, and then follows it: through one thing that it asks, or until `until` holds.
    void Heed(std::string_view words, const std::function<bool()>& until = {});
    /// A restless player: taps anywhere, and now and then presses back.
    void Fidget();
    /// Taps all over the screen, a moment apart, and presses back, then leaves open what that opened. Then taps where
    /// `aside` is, when it names something that the guide does not ask for, for the test to see that nothing opened.
    void TryToWanderOff(std::string_view aside = {});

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
    /// Where the stray taps go; a test may seed it.
    std::mt19937 Random{20261228};

private:
    [[noreturn]] void Stuck(std::string_view why);
    void TapAnywhere();
    void TakeShot();

    /// The request last answered, what was tapped for it, and the step and the labels just before.
    std::shared_ptr<const Zavrinto::Game::TutorialPanelUiData> _answered;
    Engine::Handle<Engine::SceneObject> _tapped;
    int _stepAtTap = 0;
    std::vector<std::string> _shownBeforeTap;
    int _roundsSinceAnswer = 0;
    int _retries = 0;
    int _shots = 0;
};

} // namespace Testing
