#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/alerts/AlertPopupUiData.h"

#include <queue>

namespace Zavrinto::Core {
class IMessageHubService;
class IPortalService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

class NetworkModel;

/// Shows the AlertMessages as popups, one at a time in the order they came. The scene's context owns it.
class UiAlertService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    UiAlertService(Core::IMessageHubService& messageHubService, Core::IUiService& uiService)
        : _messageHubService(messageHubService), _uiService(uiService)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnShowInfo(const AlertMessages::ShowInfoMessage& message);
    void OnShowError(const AlertMessages::ShowErrorMessage& message);
    void OnShowAlert(const AlertMessages::ShowAlertMessage& message);
    void OnAlertPopupClosed();
    void Enqueue(AlertPopupUiData alert);
    void ShowNextAlert();
    void ResetPlayer();

    Core::IMessageHubService& _messageHubService;
    Core::IUiService& _uiService;
    // Only a reset needs these three.
    Engine::Inject<Modules::IApplicationService> _applicationService;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<NetworkModel> _networkModel;
    std::queue<AlertPopupUiData> _alertQueue;
    bool _alertPopupOpen = false;
};

} // namespace Zavrinto::Game
