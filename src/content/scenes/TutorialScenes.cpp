#include "content/scenes/TutorialScenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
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

/// Lays out a tutorial's steps under one root, in the order in which they run.
class Script {
public:
    explicit Script(Scene& scene, std::string name) : _root(scene.CreateObject(std::move(name))) {}

    template <class Step>
    Step& Add(std::string name)
    {
        auto& step = _root.CreateChild(std::move(name)).AddComponent<Step>();
        if (_conditional)
            _conditional->steps.emplace_back(&step);
        return step;
    }

    /// Steps that only run if the condition holds when they are reached. They can hold no restore point.
    Script Only(TutorialCondition condition)
    {
        auto& conditional = Add<ConditionalStep>("Only");
        conditional.condition = std::move(condition);
        SceneObject& steps = conditional.Object().CreateChild("Steps");
        steps.SetActive(false);
        return Script(steps, conditional);
    }

    void ContinueFrom(TutorialRestorePoint point)
    {
        Add<TutorialContinueFromStep>("ContinueFrom").restorePoint = point;
    }

    void Admit(std::vector<std::string> paths)
    {
        auto& step = Add<AddRemoveElementsToWhitelistStep>("Admit");
        for (std::string& path : paths)
            step.elementIds.push_back({.Name = std::move(path), .IsPath = true});
    }

    /// The guide says something, and the player taps anywhere to read on.
    void Say(std::string key, CharacterSpeechBubblePosition position = CharacterSpeechBubblePosition::BottomLeft)
    {
        Add<ShowTutorialPanelStep>("Say").data = Speech(std::move(key), position);
    }

    /// The guide says something while the hand taps on an element, which the player is then to tap.
    void Point(std::string key, std::string target, CharacterSpeechBubblePosition position, bool fromBelow = false)
    {
        TutorialPanelUiData data = Speech(std::move(key), position);
        data.WaitForClick = false;
        data.ShowHand = true;
        data.IsTap = true;
        data.HandStartTutorialObjectId = {.Name = std::move(target), .IsPath = true};
        // Unturned, the hand comes from the upper right, and would leave the screen for a target at its top.
        if (fromBelow)
            data.StartRotation = {0, 0, -90};
        Add<ShowTutorialPanelStep>("Point").data = std::move(data);
    }

    void WaitForOpen(AssetReference view)
    {
        auto& step = Add<WaitForUiPanelOpenCloseStep>("WaitForOpen");
        step.uiTemplate = std::move(view);
        step.action = WaitForUiPanelOpenCloseStep::ActionType::Open;
    }

    /// The hand alone taps on an element.
    void Show(std::string target)
    {
        TutorialPanelUiData data;
        data.ShowHand = true;
        data.IsTap = true;
        data.HandStartTutorialObjectId = {.Name = std::move(target), .IsPath = true};
        Add<ShowTutorialPanelStep>("Show").data = std::move(data);
    }

    void WaitForClose(AssetReference view)
    {
        auto& step = Add<WaitForUiPanelOpenCloseStep>("WaitForClose");
        step.uiTemplate = std::move(view);
        step.action = WaitForUiPanelOpenCloseStep::ActionType::Close;
    }

    void CloseGuide() { Add<CloseUiPanelStep>("CloseGuide").closeTutorialPanel = true; }

private:
    Script(SceneObject& root, ConditionalStep& conditional) : _root(root), _conditional(&conditional) {}

    static TutorialPanelUiData Speech(std::string key, CharacterSpeechBubblePosition position)
    {
        TutorialPanelUiData data;
        data.ShowText = true;
        data.Text = {.Key = std::move(key)};
        data.ShowGuideName = true;
        data.GuideName = {.Key = "Base.Tutorial.CharacterName"};
        data.WaitForClick = true;
        data.GuidePosition = position;
        return data;
    }

    SceneObject& _root;
    ConditionalStep* _conditional = nullptr;
};

constexpr char NextQuarter[] = "quarter.test_02";
constexpr char LevelUpButton[] = "PlayerLevelPopup(Clone)/Panel/LevelUpButton";
constexpr char LevelCloseButton[] = "PlayerLevelPopup(Clone)/Panel/CloseButton";
constexpr char QuarterBuildButton[] = "QuarterBuildPopup(Clone)/Panel/BuildButton";

int PlayerLevel()
{
    return DPL::PlayerProfileDataProvider().GetPlayerLevel();
}

/// The first quarter is finished: the guide shows the town, has the player rise a level, and starts the next quarter.
void BuildCityMapTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    const std::string nextQuarterButton = std::string("QuarterOverlay ") + NextQuarter + "/Row/Stack/BuildButton";
    Script script(scene, "CityMapTutorial");
    script.ContinueFrom(TutorialRestorePoint::CityMapTutorialStart);
    script.Admit({"TapArea", "LevelButton", LevelUpButton});
    script.Say("Base.CityMapTutorial.FirstQuarterComplete");
    script.Say("Base.CityMapTutorial.ImageOverlay1");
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
    {
        // Only a player who can rise is asked to.
        Script levelUp =
            script.Only([] { return PlayerLevel() == 1 && DPL::PlayerProfileDataProvider().HasEnoughXpForLevelUp(1); });
        levelUp.Point("Base.CityMapTutorial.LevelUpIntroduction", "LevelButton",
                      CharacterSpeechBubblePosition::BottomLeft, true);
        levelUp.WaitForOpen(views.PlayerLevelPopup);
        levelUp.CloseGuide();
        levelUp.Show(LevelUpButton);
        levelUp.Add<WaitForLevelChangedMessageStep>("WaitForLevel");
    }

    script.ContinueFrom(TutorialRestorePoint::CityMapTutorialLeveledUp);
    {
        Script close = script.Only([] { return PlayerLevel() > 1; });
        close.Admit({LevelCloseButton});
        close.Add<WaitForSecondsStep>("LookAtTheRewards").seconds = 1.5f;
        close.Show(LevelCloseButton);
        close.WaitForClose(views.PlayerLevelPopup);
        close.CloseGuide();
    }

    script.ContinueFrom(TutorialRestorePoint::CityMapTutorialBuildNextQuarter);
    {
        // In the city, and with the next quarter still to be built.
        Script build = script.Only([] {
            return PlayerLevel() > 1 && !DPL::CitiesDataProvider().SelectedQuarter() &&
                   !DPL::QuarterDataProvider().GetQuarterByDefinitionId(NextQuarter);
        });
        build.Add<CenterCameraOnQuarterStep>("LookAtTheNextQuarter").quarterDefinitionId = NextQuarter;
        build.Admit({nextQuarterButton, QuarterBuildButton});
        build.Point("Base.CityMapTutorial.BuildSecondQuarter", nextQuarterButton,
                    CharacterSpeechBubblePosition::BottomLeft);
        build.WaitForOpen(views.QuarterBuildPopup);
        build.CloseGuide();
        build.Show(QuarterBuildButton);
        build.Add<WaitForQuarterBuildMessageStep>("WaitForBuild");
    }
}

/// The shop opens with a first free chest: the guide leads the player there and tells them to come back for more.
void BuildRetentionLootboxTutorial(Scene& scene)
{
    Script script(scene, "RetentionLootboxTutorial");
    script.ContinueFrom(TutorialRestorePoint::RetentionLootboxTutorialStart);
    script.Admit({"TapArea", "ShopTab"});
    script.Point("Base.RetentionLootboxTutorial.Congrats", "ShopTab", CharacterSpeechBubblePosition::TopLeft);
    script.WaitForOpen(UiTemplatesCatalogue{}.LootboxShopPopup);
    script.CloseGuide();
    script.Say("Base.RetentionLootboxTutorial.Explanation", CharacterSpeechBubblePosition::BottomRight);
}

/// A manager can be promoted for the first time: the guide leads the player through the manager list to it.
void BuildUpgradeFirstManagerTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    const std::string card = "ManagerCard_manager.test_01";
    constexpr char Promote[] = "ManagerUpgradePopup(Clone)/Panel/Upgrade";
    Script script(scene, "UpgradeFirstManagerTutorial");
    script.ContinueFrom(TutorialRestorePoint::UpgradeFirstManagerTutorialStart);
    script.Admit({"TapArea", "ManagersTab", card, Promote});
    script.Point("Base.UpgradeManagerTutorial.OpenManagers", "ManagersTab", CharacterSpeechBubblePosition::TopLeft);
    script.WaitForOpen(views.ManagerPopup);
    script.Point("Base.UpgradeManagerTutorial.Promote", card, CharacterSpeechBubblePosition::BottomLeft);
    script.WaitForOpen(views.ManagerUpgradePopup);
    script.CloseGuide();
    script.Show(Promote);
    script.Add<WaitForButtonClickStep>("WaitForPromotion").buttonId = {.Name = Promote, .IsPath = true};
    script.CloseGuide();
    // The promoted manager is shown at work in the quarter first.
    script.Add<WaitForSecondsStep>("WatchTheManager").seconds = 4;
    script.Say("Base.UpgradeManagerTutorial.ManagerUpgraded", CharacterSpeechBubblePosition::TopLeft);
}

/// The first business quarter is entered: the guide says what is special about it.
void BuildBusinessQuarterIntroductionTutorial(Scene& scene)
{
    Script script(scene, "BusinessQuarterIntroductionTutorial");
    script.ContinueFrom(TutorialRestorePoint::BusinessQuarterIntroductionStart);
    script.Admit({"TapArea"});
    script.Say("Base.BusinessQuarterIntroduction.Introduction1", CharacterSpeechBubblePosition::TopLeft);
    script.Say("Base.BusinessQuarterIntroduction.Introduction2", CharacterSpeechBubblePosition::TopLeft);
}

/// The beach can be bought: the guide shows it and has the player buy it.
void BuildBeachPropertyTutorial(Scene& scene)
{
    const UiTemplatesCatalogue views;
    const std::string beachButton =
        std::string("PropertyButtonOverlay ") + PropertyConstants::Beach + "/Stack/Stack/BuyButton";
    constexpr char BuyButton[] = "PropertyBuyPopup(Clone)/Panel/BuyButton";
    Script script(scene, "BeachPropertyTutorial");
    script.ContinueFrom(TutorialRestorePoint::BeachPropertyTutorialStart);
    {
        // A player who comes back to it after the purchase, or who can no longer pay, is not held here.
        Script buy = script.Only([] {
            const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
            const auto* beach = DPL::GameDefinitionDataProvider().Get<PropertyDefinition>(PropertyConstants::Beach);
            return beach && DPL::CitiesDataProvider().IsInCityMode() && !properties.GetProperty(*beach) &&
                   properties.IsPropertyUnlocked(*beach) && properties.HasEnoughCurrencyToBuild(*beach);
        });
        buy.Add<CenterCameraOnPropertyStep>("LookAtTheBeach").propertyDefinitionId = PropertyConstants::Beach;
        buy.Admit({beachButton, BuyButton});
        buy.Point("Base.BeachPropertyTutorial.PrivateProperty1", beachButton, CharacterSpeechBubblePosition::TopLeft);
        buy.WaitForOpen(views.PropertyBuyPopup);
        buy.CloseGuide();
        buy.Show(BuyButton);
        buy.Add<WaitForButtonClickStep>("WaitForPurchase").buttonId = {.Name = BuyButton, .IsPath = true};
        buy.CloseGuide();
    }
    script.ContinueFrom(TutorialRestorePoint::BeachPropertyBought);
    script.Admit({"TapArea"});
    script.Say("Base.BeachPropertyTutorial.PrivateProperty2", CharacterSpeechBubblePosition::TopLeft);
}

void Register(const AssetReference& reference, std::string name, void (*build)(Scene&))
{
    const SceneDefinition scene{std::move(name), build};
    Assets::Instance().Register<SceneDefinition>(reference.Address, [scene] { return scene; });
}

} // namespace

void RegisterTutorialScenes()
{
    const GameSceneCatalogue scenes;
    Register(scenes.PrestigeTutorialScene, "CityMapTutorial", BuildCityMapTutorial);
    Register(scenes.BusinessQuarterIntroductionTutorialScene, "BusinessQuarterIntroductionTutorial",
             BuildBusinessQuarterIntroductionTutorial);
    Register(scenes.BeachPropertyTutorialScene, "BeachPropertyTutorial", BuildBeachPropertyTutorial);
    Register(scenes.UpgradeFirstManagerTutorialScene, "UpgradeFirstManagerTutorial", BuildUpgradeFirstManagerTutorial);
    Register(scenes.RetentionLootboxTutorialScene, "RetentionLootboxTutorial", BuildRetentionLootboxTutorial);
}

} // namespace Zavrinto::Content
