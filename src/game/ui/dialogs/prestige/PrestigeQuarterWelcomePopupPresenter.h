#pragma once

#include "game/features/quarter/PrestigeQuarterWelcomePopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class DefaultButton;

/// Greets the player in a freshly prestiged quarter with its buildings' new multiplier.
class PrestigeQuarterWelcomePopupPresenter final : public UiPresenterKestro<PrestigeQuarterWelcomePopupUiData> {
public:
    Engine::Handle<Engine::Text> prestigeMultiplier;
    Engine::Handle<DefaultButton> continueButton;

private:
    void OnSetInitialData() override;
    void OnOpened() override;
    void OnClosing() override;
};

} // namespace Zavrinto::Game
