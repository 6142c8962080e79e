/*
 * Lays out the second quarter's tutorial as a row of stretches, each opened by a restore point
 * where a returning player can take it up again. A stretch adds its steps to a child script from
 * Only, whose condition looks at the current game state, so that work already done is passed over.
 * The functions add steps while the scene is built; the lambdas given to those steps and to Only
 * ask about the game. The stretches follow the order of play, since each builds on what the one
 * before has brought about.
 */
#include "content/scenes/QuarterTutorialPaths.h"
#include "content/scenes/QuarterTutorialSteps.h"
#include "content/scenes/TutorialScript.h"
#include "game/features/settings/ISettingsDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using Paths = QuarterTutorialPaths;
using Position = CharacterSpeechBubblePosition;

namespace {

// Slots count from 1, so this is the quarter's first slot. The milestone and automation steps
// below name the same slot as BUILDING_SLOT_1, and the two have to change together.
constexpr int Cafe = 1;
/// Where the quarter's first quest takes the café, which brings its manager.
constexpr int ManagerLevel = 5;

bool IsMaxOn()
{
    return DPL::SettingsDataProvider().IsMaxUpgradesActive();
}

/// Has the player collect until the café's next upgrade is paid for, and then buy it.
void UpgradeTheCafe(Script& script, std::string key)
{
    // LevelIn gives 0 without a building, which would pass this test too, so the caller has to
    // make sure that the café stands.
    Script upgrade = script.Only([] { return LevelIn(Cafe) < ManagerLevel; });
    {
        // Left out when the upgrade can already be bought; otherwise the hand leads to the collect
        // button first.
        Script earn = upgrade.Only([] { return !IsButtonOn(Paths::Upgrade(Cafe)); });
        ShowAtCollect(earn, Cafe);
    }
    // Reached with or without the earning above. It holds the guide back until the button takes
    // taps, so that the player is not sent to one that is still too dear.
    auto& affordable = upgrade.Add<WaitForButtonStateStep>("WaitForTheUpgrade");
    affordable.buttonId = {.Name = Paths::Upgrade(Cafe), .IsPath = true};
    affordable.shouldBeActive = true;
    PointAt(upgrade, std::move(key), Paths::Upgrade(Cafe), Position::TopLeft);
    upgrade.Add<WaitForButtonClickStep>("WaitForUpgrade").buttonId = {.Name = Paths::Upgrade(Cafe), .IsPath = true};
    upgrade.CloseGuide();
}

// The max switch stands in for the whole quarter interface: once it is shown again, the guide can
// speak and point there.
void WaitForTheQuarterToBeHandedBack(Script& script)
{
    // A manager's appearance takes the quarter for a while.
    script.Add<WaitForConditionStep>("WaitForTheQuarter").condition = [] { return IsShown(Paths::MaxUpgradeToggle); };
}

} // namespace

/// The second quarter: the guide explains its till, shows the max switch and the first milestone, introduces the
/// first manager, and has the player put them to work.
void BuildSecondQuarterTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    Script script(scene, "SecondQuarterTutorial");
    // Opens a stretch in a fixed order: the restore point first, then the whitelist is emptied,
    // then the slot panels are awaited. As the whitelist is emptied here, each stretch has to
    // admit its own elements after this call.
    const auto resumeAt = [&script](TutorialRestorePoint point) {
        script.ContinueFrom(point);
        // Each stretch admits what it needs, and nothing of the one before stays tappable.
        script.Add<ClearWhitelistsStep>("ClearWhitelist");
        WaitForTheQuarter(script);
    };

    resumeAt(TutorialRestorePoint::SecondQuarterTutorialStart);
    {
        Script build = script.Only([] { return IsUnbuilt(Cafe); });
        // The guide's lines wait to be read by a tap, which needs the tap area.
        build.Admit({"TapArea"});
        build.Say("Base.SecondQuarterTutorial.MoneyGone1", Position::TopLeft);
        build.Say("Base.SecondQuarterTutorial.MoneyGone2", Position::TopLeft);
        BuildOn(build, Cafe, "Base.SecondQuarterTutorial.MoneyGone3", Position::TopLeft);
    }

    resumeAt(TutorialRestorePoint::SecondQuarterToggleMaxButton);
    {
        // Passed over when the switch is already on, or when the café has reached level 5 and no
        // upgrades are left to teach it with.
        Script toggle = script.Only([] { return IsBuilt(Cafe) && !IsMaxOn() && LevelIn(Cafe) < ManagerLevel; });
        WaitForTheQuarterToBeHandedBack(toggle);
        toggle.Admit({Paths::MaxUpgradeToggle});
        PointAt(toggle, "Base.SecondQuarterTutorial.ToggleMax1", Paths::MaxUpgradeToggle, Position::TopLeft);
        toggle.Add<WaitForConditionStep>("WaitForMax").condition = [] { return IsMaxOn(); };
        toggle.CloseGuide();
    }

    resumeAt(TutorialRestorePoint::SecondQuarterUpgradeBuilding);
    {
        // IsBuilt is needed beside the level, because an empty slot has level 0 and would count as
        // below 5.
        Script upgrade = script.Only([] { return IsBuilt(Cafe) && LevelIn(Cafe) < ManagerLevel; });
        upgrade.Admit({Paths::Upgrade(Cafe), Paths::Collect(Cafe)});
        UpgradeTheCafe(upgrade, "Base.SecondQuarterTutorial.ToggleMax2");
        // Each round buys at least one level.
        for (int round = 2; round < ManagerLevel; ++round) {
            UpgradeTheCafe(upgrade, "Base.SecondQuarterTutorial.KeepUpgrading");
        }
    }

    resumeAt(TutorialRestorePoint::SecondQuarterPreManagerUnlocked);
    // Row 1 is the first quest, and true says that its reward is a manager, who arrives in a
    // dialog of their own instead of the unboxing.
    ClaimQuest(script, 1, "Base.SecondQuarterTutorial.ReceiveBusinessCard1", true);

    resumeAt(TutorialRestorePoint::SecondQuarterManagerUnlocked);
    {
        // IsAutomated is false without a quarter, so its negation alone would let in a player who
        // is still in the city.
        Script meet = script.Only([] { return IsInQuarter() && !IsAutomated(Cafe); });
        // The new manager comes in once their dialog has closed.
        meet.Add<WaitForSecondsStep>("LetTheManagerComeIn").seconds = 1.5f;
        WaitForTheQuarterToBeHandedBack(meet);
        meet.Admit({"TapArea"});
        meet.Say("Base.SecondQuarterTutorial.BusinessCards1", Position::TopLeft);
        meet.Say("Base.SecondQuarterTutorial.BusinessCards2", Position::TopLeft);
        meet.CloseGuide();
    }

    resumeAt(TutorialRestorePoint::SecondQuarterMilestoneReachable);
    {
        Script milestone = script.Only([] { return IsBuilt(Cafe) && !IsAutomated(Cafe); });
        // The tap area is left out on purpose while the player plays freely, since it would take
        // every tap. It is admitted below, once the milestone upgrade has been tapped and the
        // guide speaks again.
        AdmitFreePlay(milestone, 4, {Paths::ClaimManager});
        milestone.Add<WaitForBuildingMilestoneReachableStep>("WaitForTheMilestone").buildingSlot = BUILDING_SLOT_1;
        PointAt(milestone, "Base.SecondQuarterTutorial.BuildingMilestone1", Paths::Upgrade(Cafe), Position::TopLeft);
        milestone.Add<WaitForButtonClickStep>("WaitForMilestone").buttonId = {.Name = Paths::Upgrade(Cafe),
                                                                              .IsPath = true};
        milestone.Admit({"TapArea"});
        milestone.Say("Base.SecondQuarterTutorial.BuildingMilestone3", Position::TopLeft);
        milestone.CloseGuide();
    }

    resumeAt(TutorialRestorePoint::SecondQuarterWaitForBuildingAutomateable);
    {
        // Has a restore point apart from the automation itself, so free play on all four slots
        // ends before the next stretch narrows the taps to the café.
        Script earn = script.Only([] { return IsBuilt(Cafe) && !IsAutomated(Cafe); });
        AdmitFreePlay(earn, 4, {Paths::ClaimManager});
        earn.Add<WaitForBuildingAutomatableStep>("WaitForTheAutomation").buildingSlot = BUILDING_SLOT_1;
    }

    resumeAt(TutorialRestorePoint::SecondQuarterAutomateBuilding);
    {
        Script automate = script.Only([] { return IsBuilt(Cafe) && !IsAutomated(Cafe); });
        // Collect is admitted as well, for the player who still has to earn the cost.
        automate.Admit({Paths::Automate(Cafe), Paths::ConfirmAutomation, Paths::Collect(Cafe)});
        WaitForTheQuarterToBeHandedBack(automate);
        {
            // Whoever comes back here short of the cost earns it first.
            Script earn = automate.Only([] { return !CanAutomate(Cafe); });
            ShowAtCollect(earn, Cafe);
            earn.Add<WaitForConditionStep>("WaitForTheAutomation").condition = [] { return CanAutomate(Cafe); };
            earn.CloseGuide();
        }
        PointAt(automate, "Base.SecondQuarterTutorial.BuildingAutomate", Paths::Automate(Cafe), Position::TopLeft);
        // The hand stays on the automate button until the popup opens, and only then moves on to
        // the confirm button inside it.
        automate.WaitForOpen(views.ManagerAutomatePopup);
        automate.CloseGuide();
        ShowAt(automate, Paths::ConfirmAutomation);
        // Waits for the result and not for the tap, so the guide stays until the café really is
        // automated.
        automate.Add<WaitForConditionStep>("WaitForAutomation").condition = [] { return IsAutomated(Cafe); };
        automate.CloseGuide();
    }

    resumeAt(TutorialRestorePoint::SecondQuarterAutomatedBuilding);
    {
        Script praise = script.Only([] { return IsInQuarter(); });
        WaitForTheQuarterToBeHandedBack(praise);
        praise.Admit({"TapArea"});
        praise.Say("Base.SecondQuarterTutorial.ContinuePlaying2", Position::TopLeft);
    }
    // Stands outside the condition, so the guide and the vignette go even when the praise was
    // passed over.
    CloseGuideAndVignette(script);
}

} // namespace Zavrinto::Content
