#pragma once

#include "game/integration/ui/UiPresenterKestro.h"
#include "game/ui/alerts/ConfirmationPopupUiData.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// A question with two answers. It begins to close before the answer's action runs.
/// One whose "no" does nothing but close can also be answered so by its cross and the back key; one whose "no" is a
/// choice of its own (the other account, another try) keeps the player to its buttons.
class ConfirmationPopupPresenter final : public UiPresenterKestro<ConfirmationPopupUiData> {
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
    void OnCloseButtonPressed() override { OnNoClicked(); }

    void OnYesClicked();
    void OnNoClicked();
};

} // namespace Zavrinto::Game
