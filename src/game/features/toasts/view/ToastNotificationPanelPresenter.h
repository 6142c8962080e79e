#pragma once

#include "engine/container/Inject.h"
#include "game/features/toasts/ToastNotificationMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiPool.h"
#include "zavcore/ui/UiPresenter.h"

#include <deque>

namespace Zavrinto::Game {

/// Shows toasts one at a time, in the order they came. Those that a close has cut off follow the next open.
/// A tutorial has the screen to itself: the toast on screen slides out as it begins, and none is kept while it runs.
class ToastNotificationPanelPresenter final : public Core::UiPresenter {
public:
    Engine::Handle<Engine::SceneObject> layoutGroupRoot;
    /// With a ToastNotificationView on its root.
    Engine::Template toastTemplate;

private:
    void OnOpened() override;
    void OnClosed() override;
    void OnShowToast(const ToastNotificationMessages::ShowToastNotificationMessage& message);
    void GiveWayToTutorial();
    void OnToastDisappeared();
    void ShowNext();
    void ReturnShownView();

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Core::UiPool> _uiPool;
    /// The toast on screen comes first.
    std::deque<ToastViewData> _toastNotificationDataQueue;
    Engine::Handle<ToastNotificationView> _shownView;
};

} // namespace Zavrinto::Game
