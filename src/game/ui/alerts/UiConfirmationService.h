#pragma once

#include "engine/container/Lifecycle.h"
#include "game/ui/alerts/ConfirmationMessages.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Opens a popup of its own for every ShowConfirmationMessage. The scene's context owns it.
class UiConfirmationService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    UiConfirmationService(Core::IMessageHubService& messageHubService, Core::IUiService& uiService)
        : _messageHubService(messageHubService), _uiService(uiService)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnShowConfirmation(const ConfirmationMessages::ShowConfirmationMessage& message);

    Core::IMessageHubService& _messageHubService;
    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
