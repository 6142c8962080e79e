/*
 * Feeds a queue of toasts through a single pooled view. The front of the queue is the toast on
 * screen and stays there until its view reports that it has slid out; that pops it, returns the
 * view and starts the next. ShowNext may be called at any time, as it does nothing while a view is
 * out.
 */
#include "game/features/toasts/view/ToastNotificationPanelPresenter.h"

#include "game/features/toasts/view/ToastNotificationView.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void ToastNotificationPanelPresenter::OnOpened()
{
    _messageHubService->Subscribe(this, &ToastNotificationPanelPresenter::OnShowToast);
    _messageHubService->Subscribe<TutorialMessages::TutorialStarting>(
        this, &ToastNotificationPanelPresenter::GiveWayToTutorial);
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
    if (DPL::TutorialDataProvider().IsTutorialRunning())
        return;
    _toastNotificationDataQueue.push_back(message.ToastViewData);
    ShowNext();
}

void ToastNotificationPanelPresenter::GiveWayToTutorial()
{
    // The waiting toasts are dropped later, if ShowNext finds the tutorial running once the
    // slide-out has ended.
    if (_shownView)
        _shownView->SlideOut();
}

void ToastNotificationPanelPresenter::OnToastDisappeared()
{
    _toastNotificationDataQueue.pop_front();
    // Comes before ShowNext, which would return at once while _shownView is set.
    ReturnShownView();
    ShowNext();
}

void ToastNotificationPanelPresenter::ShowNext()
{
    if (_shownView || _toastNotificationDataQueue.empty())
        return;
    if (DPL::TutorialDataProvider().IsTutorialRunning()) {
        _toastNotificationDataQueue.clear();
        return;
    }
    _shownView = &_uiPool->Get<ToastNotificationView>(toastTemplate, *layoutGroupRoot);
    _shownView->SetData(_toastNotificationDataQueue.front(),
                        {this, &ToastNotificationPanelPresenter::OnToastDisappeared});
}

void ToastNotificationPanelPresenter::ReturnShownView()
{
    // The handle is emptied in the same step, so a second call finds null and returns nothing
    // twice.
    if (const ToastNotificationView* view = std::exchange(_shownView, nullptr))
        _uiPool->ReturnPooledObject(&view->Object());
}

} // namespace Zavrinto::Game
