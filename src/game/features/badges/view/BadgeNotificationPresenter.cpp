/*
 * Shows the stored amount for one kind of badge, read when the component is enabled and again on
 * each message for its type.
 */
#include "game/features/badges/view/BadgeNotificationPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/features/badges/IBadgeNotificationDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/BadgeView.h"

namespace Zavrinto::Game {

void BadgeNotificationPresenter::UpdatePresenter(BadgeNotificationDataType updatedType)
{
    if (updatedType != type)
        return;
    const BadgeNotificationData* data = DPL::BadgeNotificationDataProvider().TryGetDataByType(type);
    // Nothing stored yet counts as zero.
    const int amount = data ? data->Amount : 0;
    if (useExclamationMark)
        exclamationMark->SetActive(amount > 0);
    else
        badgeView->UpdateAmount(amount);
}

void BadgeNotificationPresenter::OnEnable()
{
    messageHubService->Subscribe(this, &BadgeNotificationPresenter::OnDataUpdated);
    // Both displays are cleared first, because UpdatePresenter touches only the one in use and the
    // other would keep its old state.
    badgeView->UpdateAmount(0);
    exclamationMark->SetActive(false);
    UpdatePresenter(type);
}

void BadgeNotificationPresenter::OnDataUpdated(
    const BadgeNotificationMessages::BadgeNotificationDataUpdatedMessage& message)
{
    UpdatePresenter(message.Type);
}

} // namespace Zavrinto::Game
