#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/features/tutorial/TutorialContinueFromStep.h"
#include "game/ui/tutorial/steps/CameraSteps.h"
#include "game/ui/tutorial/steps/ConditionSteps.h"
#include "game/ui/tutorial/steps/InterfaceSteps.h"
#include "game/ui/tutorial/steps/MessageSteps.h"
#include "game/ui/tutorial/steps/WaitSteps.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Content {

/// Lays out a tutorial's steps under one root, in the order in which they run.
class Script {
public:
    explicit Script(Engine::Scene& scene, std::string name) : _root(scene.CreateObject(std::move(name))) {}

    template <class Step>
    Step& Add(std::string name)
    {
        auto& step = _root.CreateChild(std::move(name)).AddComponent<Step>();
        if (_conditional)
            _conditional->steps.emplace_back(&step);
        return step;
    }

    /// Steps that only run if the condition holds when they are reached. They can hold no restore point.
    Script Only(Game::TutorialCondition condition)
    {
        auto& conditional = Add<Game::ConditionalStep>("Only");
        conditional.condition = std::move(condition);
        Engine::SceneObject& steps = conditional.Object().CreateChild("Steps");
        steps.SetActive(false);
        return Script(steps, conditional);
    }

    void ContinueFrom(Game::TutorialRestorePoint point)
    {
        Add<Game::TutorialContinueFromStep>("ContinueFrom").restorePoint = point;
    }

    void Admit(std::vector<std::string> paths)
    {
        auto& step = Add<Game::AddRemoveElementsToWhitelistStep>("Admit");
        for (std::string& path : paths)
            step.elementIds.push_back({.Name = std::move(path), .IsPath = true});
    }

    /// Takes back what was admitted, so that a stray tap can't open it over what comes next.
    void Dismiss(std::vector<std::string> paths)
    {
        auto& step = Add<Game::AddRemoveElementsToWhitelistStep>("Dismiss");
        step.action = Game::AddRemoveElementsToWhitelistStep::ActionType::Remove;
        for (std::string& path : paths)
            step.elementIds.push_back({.Name = std::move(path), .IsPath = true});
    }

    /// The guide says something, and the player taps anywhere to read on.
    void Say(std::string key,
             Game::CharacterSpeechBubblePosition position = Game::CharacterSpeechBubblePosition::BottomLeft)
    {
        Add<Game::ShowTutorialPanelStep>("Say").data = Speech(std::move(key), position);
    }

    /// The guide says something while the hand taps on an element, which the player is then to tap.
    void Point(std::string key, std::string target, Game::CharacterSpeechBubblePosition position,
               bool fromBelow = false)
    {
        Game::TutorialPanelUiData data = Speech(std::move(key), position);
        data.WaitForClick = false;
        data.ShowHand = true;
        data.IsTap = true;
        data.HandStartTutorialObjectId = {.Name = std::move(target), .IsPath = true};
        // Unturned, the hand comes from the upper right, and would leave the screen for a target at its top.
        if (fromBelow)
            data.StartRotation = {0, 0, -90};
        Add<Game::ShowTutorialPanelStep>("Point").data = std::move(data);
    }

    /// Unlike a wait for a message, a click or a dialog's opening, this can't miss what a quick player did before
    /// the step began.
    void WaitUntil(std::string name, Game::TutorialCondition condition)
    {
        Add<Game::WaitForConditionStep>(std::move(name)).condition = std::move(condition);
    }

    void WaitForOpen(Engine::AssetReference view)
    {
        auto& step = Add<Game::WaitForUiPanelOpenCloseStep>("WaitForOpen");
        step.uiTemplate = std::move(view);
        step.action = Game::WaitForUiPanelOpenCloseStep::ActionType::Open;
    }

    /// The hand alone taps on an element.
    void Show(std::string target)
    {
        Game::TutorialPanelUiData data;
        data.ShowHand = true;
        data.IsTap = true;
        data.HandStartTutorialObjectId = {.Name = std::move(target), .IsPath = true};
        Add<Game::ShowTutorialPanelStep>("Show").data = std::move(data);
    }

    void WaitForClose(Engine::AssetReference view)
    {
        auto& step = Add<Game::WaitForUiPanelOpenCloseStep>("WaitForClose");
        step.uiTemplate = std::move(view);
        step.action = Game::WaitForUiPanelOpenCloseStep::ActionType::Close;
    }

    void CloseGuide() { Add<Game::CloseUiPanelStep>("CloseGuide").closeTutorialPanel = true; }

private:
    Script(Engine::SceneObject& root, Game::ConditionalStep& conditional) : _root(root), _conditional(&conditional) {}

    static Game::TutorialPanelUiData Speech(std::string key, Game::CharacterSpeechBubblePosition position)
    {
        Game::TutorialPanelUiData data;
        data.ShowText = true;
        data.Text = {.Key = std::move(key)};
        data.ShowGuideName = true;
        data.GuideName = {.Key = "Base.Tutorial.CharacterName"};
        data.WaitForClick = true;
        data.GuidePosition = position;
        return data;
    }

    Engine::SceneObject& _root;
    Game::ConditionalStep* _conditional = nullptr;
};

/// Whether an element is on the screen, by its path in the scene.
inline bool IsShown(std::string_view path)
{
    return Engine::SceneManager::Instance().Find(path) != nullptr;
}

/// The player's level now.
int PlayerLevel();
/// Once the level dialog shows its level-up button, the hand alone taps on it, until the player has reached the level.
void TapLevelUp(Script& script, int level);
/// The player looks at the new level's rewards and is shown how to close the dialog. Its close button must not be
/// dismissed yet. A player who left between the level-up and this point comes back without the dialog and goes on.
void CloseTheLevelDialog(Script& script);

/// Holds once the condition does, or once this much game time has passed since it was first asked, so that a wait
/// for something that may not come can't hold a tutorial for good.
inline Game::TutorialCondition Within(double seconds, Game::TutorialCondition condition)
{
    return [seconds, condition = std::move(condition), deadline = std::optional<double>()]() mutable {
        if (!deadline)
            deadline = Engine::Time::GameTime() + seconds;
        return condition() || Engine::Time::GameTime() >= *deadline;
    };
}

/// Elements that several tutorials point at, by their paths in the scene.
inline constexpr char NextQuarter[] = "quarter.test_02";
inline constexpr char LevelUpButton[] = "PlayerLevelPopup(Clone)/Panel/LevelUpButton";
inline constexpr char LevelCloseButton[] = "PlayerLevelPopup(Clone)/Panel/CloseButton";
inline constexpr char QuarterBuildButton[] = "QuarterBuildPopup(Clone)/Panel/BuildButton";

/// The tutorials that the game carries, each written in a file of its own.
void BuildFirstQuarterTutorial(Engine::Scene& scene);
void BuildSecondQuarterTutorial(Engine::Scene& scene);
void BuildBusinessQuarterUnlockTutorial(Engine::Scene& scene);
void BuildPlayersAreaTutorial(Engine::Scene& scene);

} // namespace Zavrinto::Content
