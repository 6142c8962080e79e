#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/quarter/PrestigeQuarterPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class PrestigeRequirementsView;

/// Compares a quarter's city income before and after a prestige, and lists what that needs.
/// At the top level both multipliers are the same, and there is nothing to need or to start.
class PrestigeQuarterDetailsPopupPresenter final : public UiPresenterKestro<PrestigeQuarterDetailsPopupUiData> {
public:
    Engine::Handle<DefaultButton> prestigeButton;
    Engine::Handle<PrestigeRequirementsView> prestigeRequirementsView;
    Engine::Handle<Engine::Text> multiplierBeforeText;
    Engine::Handle<Engine::Text> multiplierAfterText;

private:
    void OnSetInitialData() override;
    void OnOpened() override;
    void OnClosing() override;

    void SetMultipliers(const QuarterVO& quarter);
    void SetRequirements(const QuarterPrestigeDefinition& next);
    void OnPrestigeButtonClicked();

    Engine::Inject<ActionLocator> _actionLocator;
    /// Null at the top level.
    const QuarterPrestigeDefinition* _nextPrestigeDefinition = nullptr;
};

} // namespace Zavrinto::Game
