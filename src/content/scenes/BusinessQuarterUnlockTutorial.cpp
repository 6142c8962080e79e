#include "content/scenes/TutorialScript.h"
#include "game/design/DesignIds.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// Business quarters open with this level.
constexpr int BusinessLevel = 3;
constexpr char BusinessQuarter[] = "quarter.test_03";

/// The completed quarter hands out its experience only once the city has shown it off.
constexpr double SecondsForTheCompletionShow = 10;

bool CanRiseToBusinessLevel()
{
    return PlayerLevel() == BusinessLevel - 1 &&
           DPL::PlayerProfileDataProvider().HasEnoughXpForLevelUp(BusinessLevel - 1);
}

bool IsBusinessQuarterBuilt()
{
    return DPL::QuarterDataProvider().GetQuarterByDefinitionId(BusinessQuarter) != nullptr;
}

/// The quarter's build button opens the build dialog only while no other quarter is under construction.
bool CanBuildBusinessQuarter()
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    return PlayerLevel() >= BusinessLevel && DPL::CitiesDataProvider().IsInCityMode() &&
           !quarters.GetNotCompletedQuarter() && !IsBusinessQuarterBuilt();
}

} // namespace

/// The second quarter is finished: the guide has the player rise to the level that opens business quarters, and
/// start the first of them.
void BuildBusinessQuarterUnlockTutorial(Scene& scene)
{
    const std::string buildButton = std::string("QuarterOverlay ") + BusinessQuarter + "/Row/Stack/BuildButton";
    Script script(scene, "BusinessQuarterUnlockTutorial");
    script.ContinueFrom(TutorialRestorePoint::BusinessQuarterUnlockStart);
    script.Admit({"TapArea", "LevelButton", LevelUpButton});
    script.Say("Base.BusinessQuarterUnlock.Unlock1");
    script.WaitUntil("WaitForTheExperience", Within(SecondsForTheCompletionShow, [] {
                         return PlayerLevel() != BusinessLevel - 1 || CanRiseToBusinessLevel();
                     }));
    {
        Script levelUp = script.Only(CanRiseToBusinessLevel);
        levelUp.Point("Base.BusinessQuarterUnlock.Unlock2", "LevelButton", CharacterSpeechBubblePosition::BottomLeft,
                      true);
        TapLevelUp(levelUp, BusinessLevel);
    }

    script.ContinueFrom(TutorialRestorePoint::BusinessQuarterUnlockLeveledUp);
    script.Dismiss({"LevelButton", LevelUpButton});
    {
        Script close = script.Only([] { return PlayerLevel() >= BusinessLevel; });
        CloseTheLevelDialog(close);
    }

    script.ContinueFrom(TutorialRestorePoint::BusinessQuarterUnlockBuildNextQuarter);
    {
        Script build = script.Only(CanBuildBusinessQuarter);
        build.Add<CenterCameraOnQuarterStep>("LookAtTheBusinessQuarter").quarterDefinitionId = BusinessQuarter;
        // The level's dialog may still be on its way after a restart; it must not hide the way on.
        build.Admit({buildButton, QuarterBuildButton, LevelCloseButton});
        build.Point("Base.BusinessQuarterUnlock.Unlock3", buildButton, CharacterSpeechBubblePosition::BottomLeft);
        build.WaitUntil("WaitForTheBuildDialog",
                        [] { return IsShown(QuarterBuildButton) || IsBusinessQuarterBuilt(); });
        build.CloseGuide();
        build.Only([] { return !IsBusinessQuarterBuilt(); }).Show(QuarterBuildButton);
        build.WaitUntil("WaitForBuild", IsBusinessQuarterBuilt);
    }
}

} // namespace Zavrinto::Content
