/*
 * Combines the upgrade state with a separate visibility switch: the badge appears only when the
 * switch is on and the quarter is upgradable.
 */
#include "game/features/quarter/view/QuarterUpgradeNotificationView.h"

namespace Zavrinto::Game {

void QuarterUpgradeNotificationView::UpdateNotification(QuarterUpgradeNotificationState nextState)
{
    _currentState = nextState;
    if (nextState == QuarterUpgradeNotificationState::UnUpgradable)
        Hide();
    else
        Show();
}

void QuarterUpgradeNotificationView::SetNotificationVisible(bool visible)
{
    // Set before Show, which reads it.
    _wasSetVisible = visible;
    if (visible && _currentState != QuarterUpgradeNotificationState::UnUpgradable)
        Show();
    else
        Hide();
}

void QuarterUpgradeNotificationView::Show()
{
    // While switched off, the content stays hidden, but the two variants below are still updated.
    if (_wasSetVisible)
        contentRoot->SetActive(true);
    const bool affordable = _currentState == QuarterUpgradeNotificationState::UpgradableWithEnoughResources;
    withEnoughResourcesRoot->SetActive(affordable);
    withoutEnoughResourcesRoot->SetActive(!affordable);
}

void QuarterUpgradeNotificationView::Hide()
{
    contentRoot->SetActive(false);
}

} // namespace Zavrinto::Game
