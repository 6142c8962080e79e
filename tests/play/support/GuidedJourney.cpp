/*
 * Plays a tutorial by doing what its guide asks on the screen. FollowTheGuide makes at most one
 * answer per call: it finds the guide's panel, works out which object to tap, and taps it.
 * FollowUntil repeats that until a condition holds, and the longer journeys are built on it. The
 * request last answered, its target and the retry counts are kept between calls, so that a request
 * is not tapped again in every round.
 */
#include "tests/play/support/GuidedJourney.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialStep.h"
#include "game/ui/tutorial/TutorialHandView.h"
#include "game/ui/tutorial/TutorialPanelPresenter.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;
using State = Zavrinto::Core::UiPresenter::State;

namespace {

constexpr int MostRounds = 1500;
/// Half-second rounds in which the guide may ask for nothing: far longer than any wait of a tutorial.
constexpr int IdleRounds = 80;
/// A tap that did not take, on a target that was still moving, say, is tried again after a while.
constexpr int RoundsBeforeRetrying = 4;
// Counted after the first tap, so a request is tapped up to four times without showing anything
// new before FollowTheGuide throws.
constexpr int Retries = 3;

/// The guide on the screen, unless it is on its way out.
TutorialPanelPresenter* ShownGuide()
{
    auto* panel = SceneManager::Instance().FindObjectOfType<TutorialPanelPresenter>();
    if (!panel || !panel->UiDefinition() || !panel->HasUiData())
        return nullptr;
    const State state = panel->CurrentState();
    return state == State::Opening || state == State::Opened ? panel : nullptr;
}

/// The guide's tap area while it waits to be read, else what the hand taps on, if it is shown.
SceneObject* AskedFor(const TutorialPanelPresenter& guide)
{
    // The tap area goes first, so a text is read on before the hand's target is considered. A hand
    // whose target is hidden yields null, which FollowTheGuide takes as nothing asked.
    SceneObject* target = nullptr;
    if (guide.backgroundTapAreaButton && guide.backgroundTapAreaButton->Object().IsActiveInHierarchy())
        target = &guide.backgroundTapAreaButton->Object();
    else if (guide.handView)
        target = guide.handView->TargetObject();
    return target && target->IsActiveInHierarchy() ? target : nullptr;
}

} // namespace

ITutorialDataProvider& GuidedJourney::Tutorials()
{
    return Get<ITutorialDataProvider>();
}

bool GuidedJourney::IsRunning(Key key)
{
    return Tutorials().IsTutorialRunning(key);
}

bool GuidedJourney::IsFinished(Key key)
{
    return Tutorials().IsTutorialFinished(key);
}

GuidedJourney::Point GuidedJourney::RestorePoint()
{
    return Tutorials().GetCurrentRestorePoint();
}

int GuidedJourney::Level()
{
    return Get<IPlayerProfileDataProvider>().GetPlayerLevel();
}

void GuidedJourney::WaitForStart(Key key)
{
    WaitUntil([&] { return IsRunning(key); }, "the tutorial to start");
}

std::string GuidedJourney::CurrentStep()
{
    const auto& service = Get<ITutorialService>();
    return service.CurrentTutorialStep()
               ? fmt::format("{} {}", service.CurrentTutorialStepIndex(), service.CurrentTutorialStep()->GetName())
               : "none";
}

// Gives both the path that the panel's data names and the object that the hand has found, so a
// message tells a path that leads nowhere from a hand without a target.
std::string GuidedJourney::HandState()
{
    const auto* panel = SceneManager::Instance().FindObjectOfType<TutorialPanelPresenter>();
    if (!panel || !panel->HasUiData() || !panel->UiData().ShowHand)
        return "no hand";
    const std::string& path = panel->UiData().HandStartTutorialObjectId.Name;
    const SceneObject* target = panel->handView ? panel->handView->TargetObject() : nullptr;
    return fmt::format("the hand for {} ({}) on {}", path, SceneManager::Instance().Find(path) ? "there" : "not there",
                       target ? target->Path() : "nothing");
}

void GuidedJourney::Stuck(std::string_view why)
{
    throw std::runtime_error(fmt::format("{}: the tutorial is at {}, in its step {}, {}. The screen shows: {}", why,
                                         EnumName(RestorePoint()), CurrentStep(), HandState(),
                                         fmt::join(Texts(), " | ")));
}

// A request is known by the panel's shared data together with the target. When both are the same
// as last time, it has been answered already, and only waiting or a retry is left. New data or
// another target starts afresh, with no retries counted.
bool GuidedJourney::FollowTheGuide()
{
    const TutorialPanelPresenter* guide = ShownGuide();
    SceneObject* target = guide ? AskedFor(*guide) : nullptr;
    if (!target) {
        // What was tapped has gone, so the tap took.
        _tapped = nullptr;
        return false;
    }
    const bool readOn = target == &guide->backgroundTapAreaButton->Object();
    if (guide->SharedUiData() == _answered && target == _tapped.Get()) {
        // A text that has been read stays up until the guide has more to say.
        if (readOn && Get<ITutorialService>().CurrentTutorialStepIndex() != _stepAtTap)
            return false;
        // The first three calls after a tap only wait, and the fourth goes on to a retry. In
        // FollowUntil that leaves about a second and a half between two taps.
        if (++_roundsSinceAnswer < RoundsBeforeRetrying)
            return false;
        // A tap where the hand is that showed something new, such as the next of the rewards, may well be asked for
        // again.
        _retries = !readOn && Texts() != _shownBeforeTap ? 0 : _retries + 1;
        if (_retries > Retries)
            throw std::runtime_error(
                fmt::format("The guide asks again and again for a tap on {} that does nothing", target->Path()));
    } else {
        _retries = 0;
    }
    _answered = guide->SharedUiData();
    _tapped = target;
    _roundsSinceAnswer = 0;
    TakeShot();
    // Read after TakeShot, which may run the game for a second, so that the step and the labels
    // are those just before the tap. The target may be destroyed in that second, and the handle is
    // then empty.
    _stepAtTap = Get<ITutorialService>().CurrentTutorialStepIndex();
    _shownBeforeTap = Texts();
    if (_tapped)
        Tap(*_tapped);
    return true;
}

// Without `until`, FollowTheGuide itself is the condition of the wait. It taps when it is called
// and returns true once it has answered, so the guide is obeyed just once.
void GuidedJourney::Heed(std::string_view words, const std::function<bool()>& until)
{
    WaitUntil([&] { return Shows(words); }, words);
    if (until)
        FollowUntil(until);
    else
        WaitUntil([this] { return FollowTheGuide(); },
                  fmt::format("the guide to ask for something as it says {}", words));
}

void GuidedJourney::TakeShot()
{
    if (ShotName.empty())
        return;
    // The hand comes after a delay, and the bubble pops up.
    RunFor(1);
    Screenshot(fmt::format("{}-{:02}", ShotName, ++_shots));
}

// Each round lets `meddle` run, then answers the guide, else plays on, else waits half a second.
// Rounds that only wait are counted in a row: 80 of them, which is 40 seconds, are allowed, and
// the next one gives up.
void GuidedJourney::FollowUntil(const std::function<bool()>& done, const std::function<void()>& meddle)
{
    int idle = 0;
    for (int round = 0; !done(); ++round) {
        if (round > MostRounds)
            Stuck("The tutorial never got there");
        if (meddle) {
            meddle();
            // What `meddle` did, such as a restart, may have brought the end, so this is asked
            // again before anything is tapped.
            if (done())
                break;
        }
        if (FollowTheGuide()) {
            idle = 0;
            continue;
        }
        // Free play needs the panel gone as well as the right restore point, so that no move
        // competes with a request on the screen.
        const bool freePlay = std::ranges::find(FreePlay, RestorePoint()) != FreePlay.end();
        if (freePlay && IsInQuarter() && !IsShown("TutorialPanel")) {
            idle = 0;
            PlayOn();
            continue;
        }
        if (++idle > IdleRounds)
            Stuck("The guide asked for nothing for a long while");
        RunFor(0.5);
    }
}

void GuidedJourney::FollowToTheEnd(Key key, const std::function<void(Point)>& atPoint)
{
    Point last = Point::None;
    FollowUntil([&] { return IsFinished(key); },
                [&] {
                    if (atPoint && IsRunning(key) && RestorePoint() != last) {
                        // Set before the call, so a restart inside `atPoint` that comes back to
                        // the same point does not report it twice. Only the latest point is
                        // remembered: one that is left and reached again is reported again.
                        last = RestorePoint();
                        atPoint(last);
                    }
                });
}

void GuidedJourney::PlayUntil(const std::function<bool()>& condition, std::string_view what,
                              const std::function<void()>& move)
{
    for (int round = 0; !condition(); ++round) {
        if (round > MostRounds)
            throw std::runtime_error(fmt::format("Never reached {}", what));
        // A running tutorial goes first, since it may block the taps of a move.
        if (Tutorials().IsTutorialRunning()) {
            FollowUntil([&] { return condition() || !Tutorials().IsTutorialRunning(); });
            continue;
        }
        try {
            move();
        } catch (const std::exception&) {
            // A move that fails while a tutorial runs is taken as cut off by it, and is made anew
            // in a later round. So a move must bear being started again from the top. Other
            // failures are passed on.
            if (!Tutorials().IsTutorialRunning())
                throw;
        }
    }
}

bool GuidedJourney::HasTutorial(Key key)
{
    // Judges by the tutorial's scene: a key without one, such as None, or a scene missing from the
    // assets gives false.
    const GameSceneCatalogue scenes;
    const AssetReference* scene = nullptr;
    switch (key) {
    case Key::FirstQuarterTutorial: scene = &scenes.FirstQuarterTutorialScene; break;
    case Key::CityMapTutorial: scene = &scenes.PrestigeTutorialScene; break;
    case Key::SecondQuarterTutorial: scene = &scenes.SecondQuarterTutorialScene; break;
    case Key::UpgradeFirstManagerTutorial: scene = &scenes.UpgradeFirstManagerTutorialScene; break;
    case Key::BusinessQuarterUnlock: scene = &scenes.BusinessQuarterUnlockTutorialScene; break;
    case Key::BusinessQuarterIntroduction: scene = &scenes.BusinessQuarterIntroductionTutorialScene; break;
    case Key::PlayersAreaTutorial: scene = &scenes.PlayersAreaTutorialScene; break;
    case Key::BeachPropertyTutorial: scene = &scenes.BeachPropertyTutorialScene; break;
    case Key::RetentionLootboxTutorial: scene = &scenes.RetentionLootboxTutorialScene; break;
    case Key::None: break;
    }
    return scene && Assets::Instance().Exists(scene->Address);
}

std::set<GuidedJourney::Point> GuidedJourney::QuitAtEachPoint(Key key)
{
    std::set<Point> left;
    FollowToTheEnd(key, [&](Point point) {
        // After a restart the tutorial may pass a point a second time. The set allows one restart
        // for each, or the journey might never get past it.
        if (!left.insert(point).second)
            return;
        // Until the server has it.
        RunFor(1);
        Restart();
    });
    return left;
}

void GuidedJourney::TapAnywhere()
{
    // Leaves a margin of two percent at each edge: on a screen 1000 pixels wide, x runs from 20 to
    // 980. The tap goes straight to the input, without the checks of Tap, so it may hit nothing.
    std::uniform_real_distribution<float> along(0.02f, 0.98f);
    Hand().Tap(Screen::Size() * Vector2(along(Random), along(Random)));
}

void GuidedJourney::Fidget()
{
    for (int tap = 0; tap < 3; ++tap)
        TapAnywhere();
    if (std::uniform_int_distribution(0, 2)(Random) == 0)
        PressBack();
}

void GuidedJourney::TryToWanderOff(std::string_view aside)
{
    PressBack();
    for (int tap = 0; tap < 8; ++tap) {
        TapAnywhere();
        RunFor(0.3);
    }
    PressBack();
    // After the back key, which would close what this tap opened.
    if (!aside.empty())
        Hand().Tap(ScreenPositionOf(WaitFor(aside)));
    RunFor(1);
}

// Returns after the first move that works, so that FollowUntil can soon turn back to the guide.
void GuidedJourney::PlayOn()
{
    TidyUp();
    if (ClaimQuests() > 0)
        return;
    // Builds what it can pay for, else upgrades its smallest building, else collects.
    const int slots = int(Quarter()->PrestigeDefinition().BuildingSlotDefinitions.size());
    for (int number = 1; number <= slots; ++number) {
        if (IsShown(Slot(number) + "/BuildPlate") && CanAffordBuilding(number)) {
            Build(number);
            return;
        }
    }
    // Zero means none found yet. An equal level does not replace the one found, so with levels 5,
    // 3 and 3, all affordable, slot 2 is chosen. IsShown is asked before CanAffordUpgrade, which
    // would otherwise wait for a missing button.
    int smallest = 0;
    for (int number = 1; number <= slots; ++number) {
        if (BuildingIn(number) && IsShown(Slot(number) + "/BtnUpgrade/Button") && CanAffordUpgrade(number) &&
            (!smallest || BuildingIn(number)->Level < BuildingIn(smallest)->Level))
            smallest = number;
    }
    if (smallest) {
        Tap(Slot(smallest) + "/BtnUpgrade/Button");
        return;
    }
    // Time must pass here when there is nothing to collect, since FollowUntil runs none of its own
    // after free play.
    if (!CollectAll())
        RunFor(0.5);
}

void GuidedJourney::TidyUp()
{
    if (IsShown("QuarterEnteredPopup/CollectButton"))
        Tap("QuarterEnteredPopup/CollectButton");
    if (IsShown("RewardUnboxingPopup") || IsShown("ManagerUnlockedPopup"))
        Unbox();
    if (IsShown("NewBusinessRewardPopup/InvestButton"))
        Tap("NewBusinessRewardPopup/InvestButton");
    if (IsShown("QuestDetailsPopup")) {
        // Unbox waits for a reward, so it is called only when the button can really collect one;
        // otherwise the dialog is just closed.
        if (WaitFor("QuestDetailsPopup/CollectButton").GetComponent<Button>()->IsInteractable()) {
            Tap("QuestDetailsPopup/CollectButton");
            Unbox();
        } else {
            Tap("QuestDetailsPopup/CloseButton");
        }
    }
}

} // namespace Testing
