#pragma once

#include "game/features/tutorial/TutorialStep.h"
#include "game/ui/tutorial/TutorialPanelUiData.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class IInputRestrictionService;

/// Changes what may be tapped. An element that is not there yet is admitted once it appears.
class AddRemoveElementsToWhitelistStep final : public TutorialStep {
public:
    enum class ActionType { Add, Remove };

    std::vector<TutorialLookupProperty> elementIds;
    ActionType action = ActionType::Add;

    bool ExecuteDirectly() const override { return true; }
    void Execute() override;

private:
    Engine::Inject<IInputRestrictionService> _inputRestrictionService;
};

/// Leaves nothing that may be tapped.
class ClearWhitelistsStep final : public TutorialStep {
public:
    bool ExecuteDirectly() const override { return true; }
    void Execute() override;

private:
    Engine::Inject<IInputRestrictionService> _inputRestrictionService;
};

/// Shows the guide or the hand, which stay after the step. With `WaitForClick` it ends once the player has read on.
class ShowTutorialPanelStep final : public TutorialStep {
public:
    TutorialPanelUiData data;

    Engine::Routine Run() override;

private:
    Engine::Inject<Core::IUiService> _uiService;
};

/// Darkens everything but one element.
class ShowVignetteStep final : public TutorialStep {
public:
    TutorialLookupProperty highlightedObjectId;
    float maskSizeMultiplier = 2;
    Engine::TexturePtr customTexture;
    float delayBeforeShow = 0;

    Engine::Routine Run() override;

private:
    Engine::Inject<Core::IUiService> _uiService;
};

/// Takes away the guide, the vignette or both.
class CloseUiPanelStep final : public TutorialStep {
public:
    bool closeTutorialPanel = false;
    bool closeVignetteEffect = false;

    Engine::Routine Run() override;

private:
    Engine::Inject<Core::IUiService> _uiService;
};

/// Locks or unlocks the bottom bar. The end of the tutorial does not undo that.
class SetBottomInterfaceStep final : public TutorialStep {
public:
    bool enable = false;

    Engine::Routine Run() override;
};

/// Hides or shows elements that have a canvas group, and skips those that are not there.
class SetUiElementsVisibilityStep final : public TutorialStep {
public:
    struct ElementVisibility {
        TutorialLookupProperty Name;
        bool Visible = false;
    };

    std::vector<ElementVisibility> visibilityList;

    Engine::Routine Run() override;
};

/// Has no effect: the whitelist decides which buttons react.
class ToggleButtonInteractableStep final : public TutorialStep {
public:
    std::vector<std::string> buttonKeys;
    bool isInteractable = false;

    Engine::Routine Run() override { co_return; }
};

} // namespace Zavrinto::Game
