#pragma once

#include "game/integration/ui/UiPresenterKestro.h"
#include "game/ui/alerts/AlertPopupUiData.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// A message with one button. That of an error also offers to reset the player.
class AlertPopupPresenter final : public UiPresenterKestro<AlertPopupUiData> {
public:
    Engine::Handle<Engine::Button> okButton;
    Engine::Handle<Engine::Button> resetButton;
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Text> okButtonText;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnClosed() override;

    void OnOkClicked();
    void OnResetClicked();
};

} // namespace Zavrinto::Game
