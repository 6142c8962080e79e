#pragma once

#include "game/ui/alerts/ConfirmationPopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// A question with two answers. It begins to close before the answer's action runs.
class ConfirmationPopupPresenter final : public Core::TypedUiPresenter<ConfirmationPopupUiData> {
public:
    Engine::Handle<Engine::Button> yesButton;
    Engine::Handle<Engine::Button> noButton;
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Text> yesButtonText;
    Engine::Handle<Engine::Text> noButtonText;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    void OnYesClicked();
    void OnNoClicked();
};

} // namespace Zavrinto::Game
