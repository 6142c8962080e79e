#include "game/features/toasts/view/ToastNotificationPanelPresenter.h"

#include "game/features/toasts/view/ToastNotificationView.h"

namespace Zavrinto::Game {

void ToastNotificationPanelPresenter::OnOpened()
{
    _messageHubService->Subscribe(this, &ToastNotificationPanelPresenter::OnShowToast);
    ShowNext();
}

void ToastNotificationPanelPresenter::OnClosed()
{
    ReturnShownView();
    _messageHubService->UnsubscribeAll(this);
}

void ToastNotificationPanelPresenter::OnShowToast(
    const ToastNotificationMessages::ShowToastNotificationMessage& message)
{
    _toastNotificationDataQueue.push_back(message.ToastViewData);
    ShowNext();
}

void ToastNotificationPanelPresenter::OnToastDisappeared()
{
    _toastNotificationDataQueue.pop_front();
    ReturnShownView();
    ShowNext();
}

void ToastNotificationPanelPresenter::ShowNext()
{
    if (_shownView || _toastNotificationDataQueue.empty())
        return;
    _shownView = &_uiPool->Get<ToastNotificationView>(toastTemplate, *layoutGroupRoot);
    _shownView->SetData(_toastNotificationDataQueue.front(),
                        {this, &ToastNotificationPanelPresenter::OnToastDisappeared});
}

void ToastNotificationPanelPresenter::ReturnShownView()
{
    if (const ToastNotificationView* view = std::exchange(_shownView, nullptr))
        _uiPool->ReturnPooledObject(&view->Object());
}

} // namespace Zavrinto::Game
