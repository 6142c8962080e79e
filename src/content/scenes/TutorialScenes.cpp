/*
 * Builds the tutorials that play outside the first quarters' own lessons and registers all
 * tutorial scenes under their catalogue addresses. A builder only writes down a script; its steps
 * run later, when the scene has been loaded. The usual path is a restore point, the elements that
 * may be tapped, then lines and pointers, each followed by a wait for what the player should do.
 * Stretches that depend on the player's progress go into a child script from Only, so that someone
 * who returns late or does not qualify is not held up.
 */
#include "content/scenes/TutorialScenes.h"

#include "content/scenes/TutorialScript.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/tutorial/TutorialContinueFromStep.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/tutorial/steps/CameraSteps.h"
#include "game/ui/tutorial/steps/ConditionSteps.h"
#include "game/ui/tutorial/steps/InterfaceSteps.h"
#include "game/ui/tutorial/steps/MessageSteps.h"
#include "game/ui/tutorial/steps/WaitSteps.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// The first quarter is finished: the guide shows the town, has the player rise a level, and starts the next quarter.
void BuildCityMapTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    // The path is made of object names and has to match the overlay's hierarchy exactly, since
    // both the whitelist and the hand find the button by it.
    const std::string nextQuarterButton = std::string("QuarterOverlay ") + NextQuarter + "/Row/Stack/BuildButton";
    Script script(scene, "CityMapTutorial");
    script.ContinueFrom(TutorialRestorePoint::CityMapTutorialStart);
    script.Admit({"TapArea", "LevelButton", LevelUpButton});
    script.Say("Base.CityMapTutorial.FirstQuarterComplete");
    script.Say("Base.CityMapTutorial.ImageOverlay1");
    // The lambda is called on the spot, so the panel's data is fixed when the script is built and
    // not when the step is reached.
    script.Add<ShowTutorialPanelStep>("Preview").data = [] {
        TutorialPanelUiData data;
        data.ShowText = true;
        data.Text = {.Key = "Base.CityMapTutorial.ImageOverlay2"};
        data.ShowGuideName = true;
        data.GuideName = {.Key = "Base.Tutorial.CharacterName"};
        data.WaitForClick = true;
        data.ShowBackground = true;
        data.ShowPreviewContent = true;
        data.PreviewContentToShow = {TutorialPreviewContentName::ExpandingEmpire};
        return data;
    }();
    // A quarter that has just been completed pays its experience a little after the city appears.
    script.Add<WaitForConditionStep>("WaitForTheExperience").condition =
        Within(20, [] { return PlayerLevel() > 1 || DPL::PlayerProfileDataProvider().HasEnoughXpForLevelUp(1); });
    {
        // Only a player who can rise is asked to.
        Script levelUp =
            script.Only([] { return PlayerLevel() == 1 && DPL::PlayerProfileDataProvider().HasEnoughXpForLevelUp(1); });
        // The wait before this has a limit of 20, so it can end without enough experience; that is
        // why the condition is asked again before the player is sent to the button.
        levelUp.Point("Base.CityMapTutorial.LevelUpIntroduction", "LevelButton",
                      CharacterSpeechBubblePosition::BottomLeft, true);
        // The 2 is the level to be reached, from the level 1 that the condition asks for.
        TapLevelUp(levelUp, 2);
    }

    script.ContinueFrom(TutorialRestorePoint::CityMapTutorialLeveledUp);
    {
        // A player who could not rise is still at level 1 and has no level dialog to close, so the
        // stretch is passed over.
        Script close = script.Only([] { return PlayerLevel() > 1; });
        CloseTheLevelDialog(close);
    }

    script.ContinueFrom(TutorialRestorePoint::CityMapTutorialBuildNextQuarter);
    {
        // In the city, and with the next quarter still to be built.
        Script build = script.Only([] {
            // All three have to hold: above level 1, no quarter selected, which means the player
            // is in the city, and no quarter found for the next definition, which means it is
            // still to be built.
            return PlayerLevel() > 1 && !DPL::CitiesDataProvider().SelectedQuarter() &&
                   !DPL::QuarterDataProvider().GetQuarterByDefinitionId(NextQuarter);
        });
        // The camera goes first, because the build button hangs on the quarter's overlay in the
        // town and could otherwise be out of view when the hand points at it.
        build.Add<CenterCameraOnQuarterStep>("LookAtTheNextQuarter").quarterDefinitionId = NextQuarter;
        // Admits its buttons itself, so that a player who resumes at this restore point does not
        // depend on the admission at the start of the script.
        build.Admit({nextQuarterButton, QuarterBuildButton});
        build.Point("Base.CityMapTutorial.BuildSecondQuarter", nextQuarterButton,
                    CharacterSpeechBubblePosition::BottomLeft);
        // The guide points at the overlay until the popup is open, then closes, and the hand alone
        // shows the button inside the popup.
        build.WaitForOpen(views.QuarterBuildPopup);
        build.CloseGuide();
        build.Show(QuarterBuildButton);
        // Ends on the message that a quarter is built, not on the tap, so a tap that builds
        // nothing does not finish the tutorial.
        build.Add<WaitForQuarterBuildMessageStep>("WaitForBuild");
    }
}

/// The shop opens with a first free chest: the guide leads the player there and tells them to come back for more.
void BuildRetentionLootboxTutorial(Scene& scene)
{
    Script script(scene, "RetentionLootboxTutorial");
    script.ContinueFrom(TutorialRestorePoint::RetentionLootboxTutorialStart);
    // The tab is needed for the first step and the tap area for the line after it, which waits to
    // be read.
    script.Admit({"TapArea", "ShopTab"});
    script.Point("Base.RetentionLootboxTutorial.Congrats", "ShopTab", CharacterSpeechBubblePosition::TopLeft);
    // Nothing is said about the chest until the shop is open, so the explanation appears over what
    // it explains.
    script.WaitForOpen(UiTemplatesCatalogue{}.LootboxShopPopup);
    script.CloseGuide();
    script.Say("Base.RetentionLootboxTutorial.Explanation", CharacterSpeechBubblePosition::BottomRight);
}

/// A manager can be promoted for the first time: the guide leads the player through the manager list to it.
void BuildUpgradeFirstManagerTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    // Names the card of one particular manager, so the tutorial relies on that manager being the
    // one who can be promoted.
    const std::string card = "ManagerCard_manager.test_01";
    constexpr char Promote[] = "ManagerUpgradePopup(Clone)/Panel/Upgrade";
    Script script(scene, "UpgradeFirstManagerTutorial");
    script.ContinueFrom(TutorialRestorePoint::UpgradeFirstManagerTutorialStart);
    // Everything for the whole way is admitted at once: the tab, the card in the list, the button
    // in the popup, and the tap area for the closing line.
    script.Admit({"TapArea", "ManagersTab", card, Promote});
    script.Point("Base.UpgradeManagerTutorial.OpenManagers", "ManagersTab", CharacterSpeechBubblePosition::TopLeft);
    script.WaitForOpen(views.ManagerPopup);
    // The card exists only inside the manager list, so it is pointed at after the list has opened;
    // the promote button waits for its popup in the same way.
    script.Point("Base.UpgradeManagerTutorial.Promote", card, CharacterSpeechBubblePosition::BottomLeft);
    script.WaitForOpen(views.ManagerUpgradePopup);
    script.CloseGuide();
    script.Show(Promote);
    script.Add<WaitForButtonClickStep>("WaitForPromotion").buttonId = {.Name = Promote, .IsPath = true};
    // Clears the hand away before the pause of 4 seconds, so that nothing covers the manager at
    // work.
    script.CloseGuide();
    // The promoted manager is shown at work in the quarter first.
    script.Add<WaitForSecondsStep>("WatchTheManager").seconds = 4;
    script.Say("Base.UpgradeManagerTutorial.ManagerUpgraded", CharacterSpeechBubblePosition::TopLeft);
}

/// The first business quarter is entered: the guide says what is special about it.
void BuildBusinessQuarterIntroductionTutorial(Scene& scene)
{
    Script script(scene, "BusinessQuarterIntroductionTutorial");
    // There is nothing to do here but read, so the tap area is the only element admitted and a
    // single restore point is enough.
    script.ContinueFrom(TutorialRestorePoint::BusinessQuarterIntroductionStart);
    script.Admit({"TapArea"});
    script.Say("Base.BusinessQuarterIntroduction.Introduction1", CharacterSpeechBubblePosition::TopLeft);
    script.Say("Base.BusinessQuarterIntroduction.Introduction2", CharacterSpeechBubblePosition::TopLeft);
}

/// The beach can be bought: the guide shows it and has the player buy it.
void BuildBeachPropertyTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    // Holds the beach's definition id between fixed object names, so the path follows the constant
    // if the id changes.
    const std::string beachButton =
        std::string("PropertyButtonOverlay ") + PropertyConstants::Beach + "/Stack/Stack/BuyButton";
    constexpr char BuyButton[] = "PropertyBuyPopup(Clone)/Panel/BuyButton";
    Script script(scene, "BeachPropertyTutorial");
    script.ContinueFrom(TutorialRestorePoint::BeachPropertyTutorialStart);
    {
        // A player who comes back to it after the purchase, or who can no longer pay, is not held here.
        Script buy = script.Only([] {
            const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
            // Gives null when the design has no such property. The check of beach therefore has to
            // stay first in the condition below, as the later parts dereference it.
            const auto* beach = DPL::GameDefinitionDataProvider().Get<PropertyDefinition>(PropertyConstants::Beach);
            return beach && DPL::CitiesDataProvider().IsInCityMode() && !properties.GetProperty(*beach) &&
                   properties.IsPropertyUnlocked(*beach) && properties.HasEnoughCurrencyToBuild(*beach);
        });
        // Brings the beach into view before the hand points at the button over it.
        buy.Add<CenterCameraOnPropertyStep>("LookAtTheBeach").propertyDefinitionId = PropertyConstants::Beach;
        // The tap area is left out, so that during the purchase only the two buy buttons take
        // taps.
        buy.Admit({beachButton, BuyButton});
        buy.Point("Base.BeachPropertyTutorial.PrivateProperty1", beachButton, CharacterSpeechBubblePosition::TopLeft);
        buy.WaitForOpen(views.PropertyBuyPopup);
        buy.CloseGuide();
        buy.Show(BuyButton);
        buy.Add<WaitForButtonClickStep>("WaitForPurchase").buttonId = {.Name = BuyButton, .IsPath = true};
        buy.CloseGuide();
    }
    // Stands outside the condition above, so a player who comes back after buying goes straight to
    // the closing line.
    script.ContinueFrom(TutorialRestorePoint::BeachPropertyBought);
    // The purchase admitted no tap area, and the closing line needs it to be read away.
    script.Admit({"TapArea"});
    script.Say("Base.BeachPropertyTutorial.PrivateProperty2", CharacterSpeechBubblePosition::TopLeft);
}

// Builds the definition once and lets the factory keep a copy, so each request gets a fresh copy
// of the same scene. Only the name and the build function are set, in the order of the
// definition's members; these scenes install nothing of their own.
void Register(const AssetReference& reference, std::string name, void (*build)(Scene&))
{
    const SceneDefinition scene{std::move(name), build};
    Assets::Instance().Register<SceneDefinition>(reference.Address, [scene] { return scene; });
}

} // namespace

// Has to run before a tutorial is loaded, since the scenes are found by the addresses of the
// catalogue.
void RegisterTutorialScenes()
{
    const GameSceneCatalogue scenes;
    Register(scenes.FirstQuarterTutorialScene, "FirstQuarterTutorial", BuildFirstQuarterTutorial);
    Register(scenes.SecondQuarterTutorialScene, "SecondQuarterTutorial", BuildSecondQuarterTutorial);
    // The catalogue's name and the scene's name differ here: the reference supplies the address to
    // load by, the string the name of the scene.
    Register(scenes.PrestigeTutorialScene, "CityMapTutorial", BuildCityMapTutorial);
    Register(scenes.BusinessQuarterIntroductionTutorialScene, "BusinessQuarterIntroductionTutorial",
             BuildBusinessQuarterIntroductionTutorial);
    Register(scenes.BeachPropertyTutorialScene, "BeachPropertyTutorial", BuildBeachPropertyTutorial);
    Register(scenes.UpgradeFirstManagerTutorialScene, "UpgradeFirstManagerTutorial", BuildUpgradeFirstManagerTutorial);
    Register(scenes.RetentionLootboxTutorialScene, "RetentionLootboxTutorial", BuildRetentionLootboxTutorial);
    Register(scenes.BusinessQuarterUnlockTutorialScene, "BusinessQuarterUnlockTutorial",
             BuildBusinessQuarterUnlockTutorial);
    Register(scenes.PlayersAreaTutorialScene, "PlayersAreaTutorial", BuildPlayersAreaTutorial);
}

} // namespace Zavrinto::Content
