/*
 * Decides from the next claimable chest whether a badge is lit, and sleeps until that chest opens.
 * UpdateContent does all the deciding: it runs on enable, on a chest message and at the end of a
 * wait, and cancels the wait before it may start another. Disabling stops the wait, turns the
 * badge off and drops the subscriptions.
 */
#include "game/ui/dialogs/shop/LootboxShopNotificationPresenter.h"

#include "engine/ui/Image.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/ToggleView.h"
#include "modules/clock/IDateTimeProvider.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;

void LootboxShopNotificationPresenter::OnEnable()
{
    messageHubService->Subscribe<ChestMessages::ChestUpdatedMessage>(this,
                                                                     &LootboxShopNotificationPresenter::UpdateContent);
    UpdateContent();
}

void LootboxShopNotificationPresenter::OnDisable()
{
    StopCoroutine(_updateCoroutine);
    _updateCoroutine = {};
    notificationToggle->SetIsToggled(false);
    UnsubscribeAll();
}

void LootboxShopNotificationPresenter::UpdateContent()
{
    StopCoroutine(_updateCoroutine);
    _updateCoroutine = {};

    const ChestPtr chest = _chestDataProvider->GetNextClaimableChest();
    if (!chest) {
        notificationToggle->SetIsToggled(false);
        return;
    }
    const DateTime now = _dateTimeProvider->UtcNow();
    if (chest->OpenableAt <= now) {
        notificationToggle->SetIsToggled(true);
        notificationIcon->SetSprite(_iconFactory->GetLootboxIcon(chest->ChestAssetId, IconSourceSize::Small));
        return;
    }
    notificationToggle->SetIsToggled(false);
    // A chest that opens in 30 seconds leaves the badge off and starts a 30-second wait, after
    // which the chest is looked up afresh.
    _updateCoroutine = StartCoroutine(WaitThenUpdate(float(std::max(0.0, (chest->OpenableAt - now).TotalSeconds()))));
}

Routine LootboxShopNotificationPresenter::WaitThenUpdate(float seconds)
{
    co_yield WaitForSecondsRealtime{seconds};
    // The wait is over, so the handle is cleared first; otherwise UpdateContent would stop the
    // very routine that is calling it.
    _updateCoroutine = {};
    UpdateContent();
}

} // namespace Zavrinto::Game
