/*
 * Reacts to manager messages by refreshing buffs and opening the unlock popup. Both messages carry
 * just the definition, so the level has to be looked up when it is needed. The definition is
 * dereferenced untested on an update, so publishers must set it.
 */
#include "game/features/managers/ManagerListener.h"

#include "game/features/buffs/BuffFactory.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerUnlockPopupUiData.h"
#include "game/features/managers/ManagerVO.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void ManagerListener::Initialize()
{
    _messageHubService.Subscribe(this, &ManagerListener::OnManagerUpdated);
    _messageHubService.Subscribe(this, &ManagerListener::OnManagerUnlocked);
}

void ManagerListener::OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message)
{
    const ManagerDefinition& definition = *message.Definition;
    const ManagerPtr manager = DPL::ManagerDataProvider().GetManager(definition);
    // Without an owned manager there is no level to take buffs from.
    if (!manager)
        return;
    // Uses the level that is stored now, which is why the model has to store a manager before it
    // publishes the update.
    _buffService.UpdateBuffs(BuffFactory::CreatePermanentBuffs(manager->CurrentLevelDefinition().BuffDefinition,
                                                               definition, _portalService.CurrentAccountId(),
                                                               definition.BuffTargetSet));
}

void ManagerListener::OnManagerUnlocked(const ManagerMessages::ManagerUnlockedMessage& message)
{
    _uiService.OpenUi(UiViews::ManagerUnlockedPopup, UiLayers::PortraitPopups,
                      ManagerUnlockPopupUiData{.Manager = message.Definition});
}

} // namespace Zavrinto::Game
