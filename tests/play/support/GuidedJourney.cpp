#include "tests/play/support/GuidedJourney.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialStep.h"
#include "game/ui/tutorial/TutorialHandView.h"
#include "game/ui/tutorial/TutorialPanelPresenter.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

constexpr int MostRounds = 1500;

} // namespace

ITutorialDataProvider& GuidedJourney::Tutorials()
{
    return Get<ITutorialDataProvider>();
}

bool GuidedJourney::IsRunning(Key key)
{
    return Tutorials().IsTutorialRunning(key);
}

GuidedJourney::Point GuidedJourney::RestorePoint()
{
    return Tutorials().GetCurrentRestorePoint();
}

void GuidedJourney::WaitForStart(Key key)
{
    WaitUntil([&] { return IsRunning(key); }, "the tutorial to start");
}

void GuidedJourney::WaitForFinish(Key key)
{
    WaitUntil([&] { return Tutorials().IsTutorialFinished(key); }, "the tutorial to finish");
}

std::string GuidedJourney::CurrentStep()
{
    const auto& service = Get<ITutorialService>();
    return service.CurrentTutorialStep()
               ? fmt::format("{} {}", service.CurrentTutorialStepIndex(), service.CurrentTutorialStep()->GetName())
               : "none";
}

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

bool GuidedJourney::FollowTheGuide()
{
    auto* panel = SceneManager::Instance().FindObjectOfType<TutorialPanelPresenter>();
    if (!panel) {
        _lastRead.clear();
        return false;
    }
    const std::string said = IsShown("TutorialPanel/Speech") ? TextOf("TutorialPanel/Speech") : std::string();
    if (IsShown("TutorialPanel/TapArea")) {
        if (said == _lastRead)
            return false;
        _lastRead = said;
        TakeShot();
        Tap("TutorialPanel/TapArea");
        return true;
    }
    _lastRead.clear();
    SceneObject* target = panel->handView ? panel->handView->TargetObject() : nullptr;
    if (!target || !target->IsActiveInHierarchy())
        return false;
    TakeShot();
    Tap(*target);
    return true;
}

void GuidedJourney::TakeShot()
{
    if (ShotName.empty())
        return;
    // The hand comes after a delay, and the bubble pops up.
    RunFor(1);
    Screenshot(fmt::format("{}-{:02}", ShotName, ++_shots));
}

void GuidedJourney::FollowToTheEnd(Key key, const std::function<void(Point)>& atPoint)
{
    Point last = Point::None;
    for (int round = 0; !Tutorials().IsTutorialFinished(key); ++round) {
        if (round > MostRounds)
            throw std::runtime_error(fmt::format("The tutorial stayed at {}, in its step {}, {}. The screen shows: {}",
                                                 EnumName(RestorePoint()), CurrentStep(), HandState(),
                                                 fmt::join(Texts(), " | ")));
        if (atPoint && IsRunning(key) && RestorePoint() != last) {
            last = RestorePoint();
            atPoint(last);
            continue;
        }
        if (FollowTheGuide())
            continue;
        const bool freePlay = std::ranges::find(FreePlay, RestorePoint()) != FreePlay.end();
        if (freePlay && IsInQuarter() && !IsShown("TutorialPanel"))
            PlayOn();
        else
            RunFor(0.5);
    }
}

void GuidedJourney::PlayUntil(const std::function<bool()>& condition, std::string_view what,
                              const std::function<void()>& move)
{
    for (int round = 0; !condition(); ++round) {
        if (round > MostRounds)
            throw std::runtime_error(fmt::format("Never reached {}", what));
        if (!Tutorials().IsTutorialRunning()) {
            try {
                move();
            } catch (const std::exception&) {
                if (!Tutorials().IsTutorialRunning())
                    throw;
            }
            continue;
        }
        if (FollowTheGuide())
            continue;
        const bool freePlay = std::ranges::find(FreePlay, RestorePoint()) != FreePlay.end();
        if (freePlay && IsInQuarter() && !IsShown("TutorialPanel"))
            PlayOn();
        else
            RunFor(0.5);
    }
}

bool GuidedJourney::HasTutorial(Key key)
{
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
        if (!left.insert(point).second)
            return;
        // Until the server has it.
        RunFor(1);
        Restart();
    });
    return left;
}

void GuidedJourney::TryToWanderOff(int taps)
{
    PressBack();
    std::uniform_real_distribution<float> across(0, 1);
    for (int tap = 0; tap < taps; ++tap) {
        Hand().Tap(Vector2(Options.Size) * Vector2(across(_random), across(_random)));
        RunFor(0.3);
    }
    PressBack();
    RunFor(1);
}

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
    bool collected = false;
    for (int number = 1; number <= slots; ++number) {
        if (IsShown(Slot(number) + "/Collect")) {
            Tap(Slot(number) + "/Collect");
            collected = true;
        }
    }
    if (!collected)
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
        if (WaitFor("QuestDetailsPopup/CollectButton").GetComponent<Button>()->IsInteractable()) {
            Tap("QuestDetailsPopup/CollectButton");
            Unbox();
        } else {
            Tap("QuestDetailsPopup/CloseButton");
        }
    }
}

} // namespace Testing
