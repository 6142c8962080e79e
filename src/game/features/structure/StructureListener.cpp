/*
 * Reacts to two structure messages from the hub. An update message turns the buffs of the
 * structure's level into permanent buffs for the current account, and a tap opens the info popup
 * if a structure stands in the tapped slot.
 */
#include "game/features/structure/StructureListener.h"

#include "game/features/buffs/BuffFactory.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/structure/InfoStructurePopupUiData.h"
#include "game/features/structure/StructureVO.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void StructureListener::Initialize()
{
    // The parameter type of each handler decides which message it receives.
    _messageHubService.Subscribe(this, &StructureListener::OnStructureUpdated);
    _messageHubService.Subscribe(this, &StructureListener::OnStructureTapped);
}

void StructureListener::OnStructureUpdated(const StructureMessages::StructureUpdatedMessage& message)
{
    // Dereferenced without a check, so whoever publishes the message must set the structure.
    const StructureVO& structure = *message.StructureVO;
    const StructureLevelDefinition& level = structure.LevelDefinition();
    _buffService.UpdateBuffs(BuffFactory::CreatePermanentBuffs(level.BuffDefinitions, *structure.StructureDefinition,
                                                               _portalService.CurrentAccountId(), level.BuffTargetSet));
}

void StructureListener::OnStructureTapped(const StructureMessages::StructureTappedMessage& message)
{
    // A tap without a property, or on an empty slot, gives null and opens nothing.
    if (const StructurePtr structure =
            message.PropertyVO ? message.PropertyVO->GetStructureForSlot(message.Slot) : nullptr)
        _uiService.OpenUi(UiViews::StructureInfoPopup, UiLayers::PortraitPopups,
                          InfoStructurePopupUiData{.StructureVO = structure});
}

} // namespace Zavrinto::Game
