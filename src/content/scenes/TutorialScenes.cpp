#include "content/scenes/TutorialScenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/features/tutorial/TutorialContinueFromStep.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/tutorial/steps/InterfaceSteps.h"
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
        return _root.CreateChild(std::move(name)).AddComponent<Step>();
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
    void Point(std::string key, std::string target, CharacterSpeechBubblePosition position)
    {
        TutorialPanelUiData data = Speech(std::move(key), position);
        data.WaitForClick = false;
        data.ShowHand = true;
        data.IsTap = true;
        data.HandStartTutorialObjectId = {.Name = std::move(target), .IsPath = true};
        Add<ShowTutorialPanelStep>("Point").data = std::move(data);
    }

    void WaitForOpen(AssetReference view)
    {
        auto& step = Add<WaitForUiPanelOpenCloseStep>("WaitForOpen");
        step.uiTemplate = std::move(view);
        step.action = WaitForUiPanelOpenCloseStep::ActionType::Open;
    }

    void CloseGuide() { Add<CloseUiPanelStep>("CloseGuide").closeTutorialPanel = true; }

private:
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
};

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

void Register(const AssetReference& reference, std::string name, void (*build)(Scene&))
{
    const SceneDefinition scene{std::move(name), build};
    Assets::Instance().Register<SceneDefinition>(reference.Address, [scene] { return scene; });
}

} // namespace

void RegisterTutorialScenes()
{
    const GameSceneCatalogue scenes;
    Register(scenes.RetentionLootboxTutorialScene, "RetentionLootboxTutorial", BuildRetentionLootboxTutorial);
}

} // namespace Zavrinto::Content
