#pragma once

#include "game/features/managers/ManagerUnlockPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Game {

class DefaultButton;
class ManagerBuffView;
class ManagerProfileView;

/// Introduces a manager whom the player has just been given.
class ManagerUnlockPopupPresenter final : public UiPresenterKestro<ManagerUnlockPopupUiData> {
public:
    Engine::Handle<ManagerProfileView> profileView;
    Engine::Handle<ManagerBuffView> buffView;
    Engine::Handle<DefaultButton> claimButton;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
};

} // namespace Zavrinto::Game
