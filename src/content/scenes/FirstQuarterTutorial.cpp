/*
 * Lays out the guide's whole course through the first quarter as steps added to one script. The
 * course is cut into stretches, each opened by resumeAt with a restore point, an emptied whitelist
 * and a locked bottom bar. What follows is guarded by the quarter's live state, so a returning
 * player passes over work that is already done. Since the whitelist starts empty, a stretch has to
 * admit the controls it points at, directly or through a shared helper. The bar is unlocked only
 * after the last stretch.
 */
#include "content/scenes/QuarterTutorialPaths.h"
#include "content/scenes/QuarterTutorialSteps.h"
#include "content/scenes/TutorialScript.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using Paths = QuarterTutorialPaths;
using Position = CharacterSpeechBubblePosition;

/// A new player's first quarter: the guide has them build, claim, collect and build again, then lets them play the
/// quarter's quests to their end, and has them complete it.
void BuildFirstQuarterTutorial(Scene& scene)
{
    // Slot numbers, not indexes: 1 becomes "Slot1" in the paths. A 0 would name no slot, yet
    // IsUnbuilt(0) would hold inside a quarter.
    constexpr int First = 1;
    constexpr int Second = 2;
    Script script(scene, "FirstQuarterTutorial");
    // The bottom bar stays locked to the end, also for a player who comes back halfway.
    const auto resumeAt = [&script](TutorialRestorePoint point) {
        script.ContinueFrom(point);
        // Each stretch admits what it needs, and nothing of the one before stays tappable.
        script.Add<ClearWhitelistsStep>("ClearWhitelist");
        LockBottomBar(script, true);
    };

    resumeAt(TutorialRestorePoint::FirstQuarterTutorialStart);
    {
        Script build = script.Only([] { return IsUnbuilt(First); });
        // The vignette finds its target by path, so the slot's panel has to be on screen before
        // the highlight.
        WaitForSlotPanels(build);
        build.Add<ShowVignetteStep>("Highlight").highlightedObjectId = {.Name = Paths::BuildPlate(First),
                                                                        .IsPath = true};
        BuildOn(build, First, "Base.FirstQuarterTutorial.BuildBuilding", Position::TopLeft);
        // BuildOn closes the guide by itself; the vignette put up above is still there and goes
        // here.
        CloseGuideAndVignette(build);
    }

    resumeAt(TutorialRestorePoint::FirstQuarterCollectFirstQuest);
    ClaimQuest(script, 1, "Base.FirstQuarterTutorial.ClaimQuest");

    resumeAt(TutorialRestorePoint::FirstQuarterCollectMoney);
    {
        // Holds only between the two buildings. A player who already has the second one skips this
        // lesson and the next.
        Script collect = script.Only([] { return IsBuilt(First) && IsUnbuilt(Second); });
        collect.Admit({Paths::Collect(First)});
        PointAtCollect(collect, "Base.FirstQuarterTutorial.Collect", First, Position::TopLeft);
        collect.Add<WaitForButtonClickStep>("WaitForCollection").buttonId = {.Name = Paths::Collect(First),
                                                                             .IsPath = true};
        collect.CloseGuide();
    }

    resumeAt(TutorialRestorePoint::FirstQuarterContinueCollect);
    {
        Script earn = script.Only([] { return IsBuilt(First) && IsUnbuilt(Second); });
        earn.Admit({Paths::Collect(First), Paths::Upgrade(First)});
        PointAtCollect(earn, "Base.FirstQuarterTutorial.CollectMoreMoney", First, Position::TopLeft);
        {
            // Collecting soon pays for an upgrade, which the guide shows once.
            Script upgrade = earn.Only([] { return LevelIn(First) == 1; });
            auto& affordable = upgrade.Add<WaitForButtonStateStep>("WaitForTheUpgrade");
            affordable.buttonId = {.Name = Paths::Upgrade(First), .IsPath = true};
            affordable.shouldBeActive = true;
            PointAt(upgrade, "Base.FirstQuarterTutorial.Upgrade", Paths::Upgrade(First), Position::TopLeft);
            // At level 1 the player is shown the upgrade, and this ends once the level reads 2.
            // Someone who returns at level 2 skips the block and keeps the hint to collect from
            // above.
            upgrade.Add<WaitForConditionStep>("WaitForUpgrade").condition = [] { return LevelIn(First) > 1; };
            PointAtCollect(upgrade, "Base.FirstQuarterTutorial.CollectMoreMoney", First, Position::TopLeft);
        }
        // Upgrading spends money too, so the wait for the second building's price comes after it.
        WaitUntilAffordable(earn, Second);
        earn.CloseGuide();
    }

    resumeAt(TutorialRestorePoint::FirstQuarterBuildSecondBuilding);
    {
        Script build = script.Only([] { return IsUnbuilt(Second); });
        {
            // Whoever comes back here short of the price earns it first.
            Script earn = build.Only([] { return !IsButtonOn(Paths::BuildPlate(Second)); });
            // The whitelist was emptied on entry and BuildOn admits only the plate and the
            // investment button, so collecting has to be let through here.
            earn.Admit({Paths::Collect(First)});
            PointAtCollect(earn, "Base.FirstQuarterTutorial.CollectMoreMoney", First, Position::TopLeft);
            WaitUntilAffordable(earn, Second);
            earn.CloseGuide();
        }
        BuildOn(build, Second, "Base.FirstQuarterTutorial.BuildSecondBuilding", Position::TopLeft);
    }

    resumeAt(TutorialRestorePoint::FirstQuarterCollectBuildingReward);
    ClaimQuest(script, 1, "Base.FirstQuarterTutorial.ClaimBuildingReward");

    resumeAt(TutorialRestorePoint::FirstQuarterPlayUntilComplete);
    {
        Script play = script.Only([] { return IsInQuarter() && !IsCompletionOffered(); });
        AdmitFreePlay(play, 3);
        play.Admit({"TapArea"});
        play.Say("Base.FirstQuarterTutorial.PlayOn", Position::BottomLeft);
        play.CloseGuide();
        // The guide is closed by now, and this wait alone holds the script while the player works
        // through the quests.
        play.Add<WaitForConditionStep>("PlayUntilComplete").condition = [] { return IsCompletionOffered(); };
    }

    resumeAt(TutorialRestorePoint::FirstQuarterCompleteQuarter);
    {
        Script complete = script.Only([] { return !DPL::QuarterDataProvider().HasCompletedInitialQuarter(); });
        CompleteTheQuarter(complete, "Base.FirstQuarterTutorial.CompleteQuarter");
    }
    // Outside the guard above, because resumeAt has locked the bar even for a player whose quarter
    // is already completed.
    LockBottomBar(script, false);
    CloseGuideAndVignette(script);
}

} // namespace Zavrinto::Content
