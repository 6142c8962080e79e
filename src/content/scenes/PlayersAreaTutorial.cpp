#include "content/scenes/QuarterTutorialSteps.h"
#include "content/scenes/TutorialScript.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/structure/IStructureDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// The level that the home's first house lifts the player to, and that allows renovations.
constexpr int RenovationLevel = 4;
constexpr char RenovatedQuarter[] = "quarter.test_01";
/// From the renovation to the renovated quarter's greeting: a scene switch and a short pause.
constexpr double SecondsForTheWelcome = 20;
constexpr char WelcomeButton[] = "PrestigeQuarterWelcomePopup(Clone)/Panel/ContinueButton";
constexpr char HomeBuyButton[] = "PropertyBuyPopup(Clone)/Panel/BuyButton";
constexpr char HouseBuyButton[] = "StructureBuyHousePopup(Clone)/Panel/Stack/BuyButton";
constexpr char RenovateButton[] = "PrestigeQuarterInfoPopup(Clone)/Panel/PrestigeButton";

const PropertyDefinition* HomeDefinition()
{
    return DPL::GameDefinitionDataProvider().Get<PropertyDefinition>(PropertyConstants::PlayerHome);
}

PropertyPtr Home()
{
    return DPL::PropertyDataProvider().GetProperty(PropertyConstants::PlayerHome);
}

bool CanBuyHome()
{
    const PropertyDefinition* home = HomeDefinition();
    const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
    return home && DPL::CitiesDataProvider().IsInCityMode() && !properties.GetProperty(*home) &&
           properties.IsPropertyUnlocked(*home) && properties.HasEnoughCurrencyToBuild(*home);
}

const StructureSlotDefinition* HouseSlot()
{
    const PropertyDefinition* home = HomeDefinition();
    if (!home)
        return nullptr;
    const auto slot = std::ranges::find_if(home->Structures, [](const StructureSlotDefinition* candidate) {
        return candidate->StructureDefinition->DefinitionId == StructureConstants::PlayerHome01;
    });
    return slot == home->Structures.end() ? nullptr : *slot;
}

bool HasHouse()
{
    const PropertyPtr home = Home();
    return home && home->GetStructureForId(StructureConstants::PlayerHome01);
}

bool CanBuildHouse()
{
    const PropertyPtr home = Home();
    const StructureSlotDefinition* slot = HouseSlot();
    return home && slot && DPL::CitiesDataProvider().IsInCityMode() && !HasHouse() &&
           DPL::StructureDataProvider().CanUpgradeStructure(*home, *slot);
}

bool IsWelcomeShown()
{
    return IsShown(WelcomeButton);
}

/// A renovated quarter is under construction again.
bool IsRenovated()
{
    const QuarterPtr quarter = DPL::QuarterDataProvider().GetQuarterByDefinitionId(RenovatedQuarter);
    return quarter && !quarter->IsComplete();
}

/// The quarter's renovation dialog lets the player go ahead.
bool CanRenovate()
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    const QuarterPtr quarter = quarters.GetQuarterByDefinitionId(RenovatedQuarter);
    const QuarterPrestigeDefinition* next = quarter ? quarter->GetNextPrestigeDefinition() : nullptr;
    return next && DPL::CitiesDataProvider().IsInCityMode() && quarter->IsComplete() &&
           !quarters.GetNotCompletedQuarter() && quarters.ShouldPrestigeUpgradeBubbleShow(quarter.get()) &&
           quarters.HasEnoughCurrencyToBuild(*next);
}

} // namespace

/// The third quarter is finished and has given the player a plot of their own: the guide has them buy it and build
/// its house, rise a level with what that earns, and then renovate their first quarter.
void BuildPlayersAreaTutorial(Scene& scene)
{
    const std::string homeButton =
        std::string("PropertyButtonOverlay ") + PropertyConstants::PlayerHome + "/Stack/Stack/BuyButton";
    const std::string houseButton =
        std::string("StructureButtonOverlay ") + StructureConstants::PlayerHome01 + "/Stack/Stack/BuyButton";
    const std::string renovateButton = std::string("QuarterOverlay ") + RenovatedQuarter + "/Row/Stack/PrestigeButton";

    Script script(scene, "PlayersAreaTutorial");
    script.ContinueFrom(TutorialRestorePoint::PlayersAreaTutorialStart);
    {
        // A player who bought the plot just before a restart goes on with its house.
        Script buy = script.Only(CanBuyHome);
        buy.Add<CenterCameraOnPropertyStep>("LookAtTheHome").propertyDefinitionId = PropertyConstants::PlayerHome;
        buy.Admit({"TapArea", homeButton, HomeBuyButton});
        buy.Say("Base.PlayersAreaTutorial.PlayersHome1", CharacterSpeechBubblePosition::BottomLeft);
        // The plot's button is in view only once the camera has come to it: the hand waits for it.
        PointAt(buy, "Base.PlayersAreaTutorial.PlayersHome2", homeButton, CharacterSpeechBubblePosition::BottomLeft);
        buy.WaitUntil("WaitForTheOffer", [] { return IsShown(HomeBuyButton) || Home(); });
        buy.CloseGuide();
        buy.Only([] { return !Home(); }).Show(HomeBuyButton);
        buy.WaitUntil("WaitForPurchase", [] { return Home() != nullptr; });
        buy.CloseGuide();
    }

    script.ContinueFrom(TutorialRestorePoint::PlayersAreaHomeBought);
    script.Dismiss({homeButton, HomeBuyButton});
    {
        Script build = script.Only(CanBuildHouse);
        build.Admit({houseButton, HouseBuyButton});
        PointAt(build, "Base.PlayersAreaTutorial.PlayersHome3", houseButton, CharacterSpeechBubblePosition::BottomLeft);
        build.WaitUntil("WaitForTheOffer", [] { return IsShown(HouseBuyButton) || HasHouse(); });
        build.CloseGuide();
        build.Only([] { return !HasHouse(); }).Show(HouseBuyButton);
        build.WaitUntil("WaitForTheHouse", HasHouse);
        build.CloseGuide();
        build.Dismiss({houseButton, HouseBuyButton});
    }
    {
        Script welcome = script.Only([] { return Home() != nullptr; });
        welcome.Admit({"TapArea"});
        welcome.Say("Base.PlayersAreaTutorial.PlayersHome4", CharacterSpeechBubblePosition::BottomLeft);
    }

    script.ContinueFrom(TutorialRestorePoint::PlayersAreaLevelUpCollect);
    {
        Script levelUp = script.Only([] {
            return PlayerLevel() == RenovationLevel - 1 &&
                   DPL::PlayerProfileDataProvider().HasEnoughXpForLevelUp(RenovationLevel - 1);
        });
        levelUp.Admit({"LevelButton", LevelUpButton});
        levelUp.Point("Base.PlayersAreaTutorial.LevelUpIntroduction", "LevelButton",
                      CharacterSpeechBubblePosition::BottomLeft, true);
        TapLevelUp(levelUp, RenovationLevel);
    }

    script.ContinueFrom(TutorialRestorePoint::PlayersAreaLevelUpClose);
    script.Dismiss({"LevelButton", LevelUpButton});
    {
        Script close = script.Only([] { return PlayerLevel() >= RenovationLevel; });
        CloseTheLevelDialog(close);
    }

    script.ContinueFrom(TutorialRestorePoint::PlayersAreaBackToCity);
    {
        Script back = script.Only(CanRenovate);
        // The level's dialog may still be on its way after a restart; it must not hide the way on.
        back.Admit({"TapArea", LevelCloseButton});
        back.Say("Base.PlayersAreaTutorial.PlayersHome5", CharacterSpeechBubblePosition::TopLeft);
    }

    script.ContinueFrom(TutorialRestorePoint::PlayersAreaRenovateQuarter);
    {
        Script renovate = script.Only(CanRenovate);
        renovate.Add<CenterCameraOnQuarterStep>("LookAtTheFirstQuarter").quarterDefinitionId = RenovatedQuarter;
        renovate.Admit({"TapArea", LevelCloseButton, renovateButton, RenovateButton});
        renovate.Say("Base.PlayersAreaTutorial.PlayersHome6", CharacterSpeechBubblePosition::BottomLeft);
        PointAt(renovate, "Base.PlayersAreaTutorial.PlayersHome7", renovateButton,
                CharacterSpeechBubblePosition::BottomLeft);
        renovate.WaitUntil("WaitForTheOffer", [] { return IsShown(RenovateButton) || IsRenovated(); });
        renovate.CloseGuide();
        renovate.Only([] { return !IsRenovated(); }).Show(RenovateButton);
        renovate.WaitUntil("WaitForTheRenovation", IsRenovated);
        renovate.CloseGuide();
        // The renovated quarter greets the player a moment after it has opened. Anything that starts then, another
        // tutorial included, would find itself under that greeting, so it is seen off here.
        renovate.Admit({WelcomeButton});
        renovate.WaitUntil("WaitForTheWelcome", Within(SecondsForTheWelcome, IsWelcomeShown));
        Script welcome = renovate.Only(IsWelcomeShown);
        welcome.Show(WelcomeButton);
        welcome.WaitUntil("WaitForTheStart", [] { return !IsWelcomeShown(); });
        welcome.CloseGuide();
    }
}

} // namespace Zavrinto::Content
