/*
 * Offers to build one structure in one slot of an owned property. Show stores the slot, and the
 * base class then calls UpdateBuyPropertyButton, which asks the build action whether it could run
 * and sets the button's visibility and saturation by the answer. A tap reads the price and the
 * reward of the starting level from the design data and passes them to a popup, so nothing is
 * built here. The property is looked up afresh each time rather than stored.
 */
#include "game/ui/overlays/city/StructureButtonOverlay.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/structure/BuildStructureAction.h"
#include "game/features/structure/BuyStructurePopupUiData.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

void StructureButtonOverlay::Show(OverlayAnchor anchor, const StructureSlotDefinition& slot)
{
    // Set before the base Show, whose refresh reads it through Slot. The address alone is kept, so
    // the slot's definition must stay alive.
    _structureSlotDefinition = &slot;
    Object().SetName("StructureButtonOverlay " + slot.StructureDefinition->DefinitionId);
    AbstractPropertyButtonOverlay::Show(std::move(anchor));
}

bool StructureButtonOverlay::IsVisible() const
{
    return Object().IsActiveSelf();
}

void StructureButtonOverlay::SetIsVisible(bool visible)
{
    Object().SetActive(visible);
}

void StructureButtonOverlay::OnEnable()
{
    AbstractPropertyButtonOverlay::OnEnable();
    buyButton->OnPointerClickAction.Add(this, &StructureButtonOverlay::OnBuyButtonClick);
}

void StructureButtonOverlay::OnDisable()
{
    AbstractPropertyButtonOverlay::OnDisable();
    // The button may be destroyed before this overlay is disabled. Remove names the same pair as
    // Add in OnEnable, which leaves other listeners in place.
    if (buyButton)
        buyButton->OnPointerClickAction.Remove(this, &StructureButtonOverlay::OnBuyButtonClick);
}

void StructureButtonOverlay::UpdateBuyPropertyButton()
{
    const PropertyPtr property = Property();
    if (!property || property->GetStructureForSlot(Slot().StructureSlot)) {
        // Hiding deactivates the object, which also ends its resource subscription. Show refreshes
        // it directly, and so can bring it back later.
        SetIsVisible(false);
        return;
    }

    std::string refusal;
    const bool canBuild = _actionLocator->BuildStructureAction->CanExecute({property, &Slot()}, &refusal);
    // A lack of resources is the one refusal that leaves the button up, but unsaturated, so the
    // player sees what to save for. Any other refusal hides it, and a slot that can be built on
    // shows it saturated.
    SetIsVisible(canBuild || refusal == ActionErrors::NotEnoughResources);
    if (IsVisible())
        buyButton->SetIsSaturated(canBuild);
}

void StructureButtonOverlay::OnBuyButtonClick()
{
    const StructureDefinition& structure = *Slot().StructureDefinition;
    // One set of changes holds both the City cost and the Xp reward. If either is missing, the
    // error is logged and no popup opens, so the dereferences below are reached only with both
    // values present.
    const ResourceChangesVO& changes = structure.GetUpgradeResourceChanges(StructureDefinition::StructureStartLevel);
    const auto cost = changes.GetResource(ResourceConstants::City);
    if (!cost) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "No city currency cost defined for structure " + structure.DefinitionId);
        return;
    }
    const auto reward = changes.GetResource(ResourceConstants::Xp);
    if (!reward) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "No reward defined for structure " + structure.DefinitionId);
        return;
    }

    const StructureOfferUiData offer{.StructureSlotDefinition = &Slot(),
                                     .PropertyVO = Property(),
                                     .CityCurrencyCost = *cost,
                                     .InfluencePointsReward = *reward};
    // The player's home has a popup of its own, but both popups receive the same offer.
    if (structure.DefinitionId == StructureConstants::PlayerHome01)
        _uiService->OpenUi(UiViews::StructureBuyHousePopup, UiLayers::PortraitPopups,
                           BuyHouseStructurePopupUiData{offer});
    else
        _uiService->OpenUi(UiViews::StructureBuyPopup, UiLayers::PortraitPopups, BuyStructurePopupUiData{offer});
}

const StructureSlotDefinition& StructureButtonOverlay::Slot() const
{
    return Require(_structureSlotDefinition, "The button's slot");
}

PropertyPtr StructureButtonOverlay::Property() const
{
    return DPL::PropertyDataProvider().GetProperty(*Slot().PropertyDefinition);
}

} // namespace Zavrinto::Game
