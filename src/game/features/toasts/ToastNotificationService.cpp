/*
 * Turns a finished quest task into a toast. The hub delivers the completion message, a
 * ToastViewData is built from localized texts and a generic icon, and the result goes back out on
 * the same hub. A tap on the toast publishes a request to show that task in the journal.
 */
#include "game/features/toasts/ToastNotificationService.h"

#include "game/features/toasts/ToastNotificationMessages.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/icons/IconFactory.h"
#include "game/world/camera/CityQuickJumpMessages.h"

namespace Zavrinto::Game {

void ToastNotificationService::Initialize()
{
    _messageHubService.Subscribe(this, &ToastNotificationService::OnQuestTaskCompleted);
}

void ToastNotificationService::OnQuestTaskCompleted(const QuestlineMessages::QuestTaskCompletedMessage& message)
{
    // The lambda keeps its own copy of the task field, because it runs on a later tap, when the
    // message reference may be gone.
    const auto showTask = [this, task = message.QuestlineTask] {
        _messageHubService.Publish(CityQuickJumpMessages::ShowQuestTaskInJournal{.QuestTask = task});
    };
    const ToastViewData toast{
        .Type = ToastType::Quest,
        .Headline = Loca::GetText("Base.ToastNotificationMessage.FrontpageReport.Headline"),
        .Description = Loca::GetText("Base.ToastNotificationMessage.FrontpageReport.QuestlineTaskCompleted"),
        .Icon = _iconFactory.GetGenericIcon(ToastNotificationIcons::Quest),
        .OnClick = {this, showTask},
    };
    _messageHubService.Publish(ToastNotificationMessages::ShowToastNotificationMessage{.ToastViewData = toast});
}

} // namespace Zavrinto::Game
