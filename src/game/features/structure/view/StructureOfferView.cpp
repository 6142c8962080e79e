/*
 * Fills the part of a dialog that sells one structure, and wires its buy button. The slot's
 * definition gives the name and the start-level picture, while the offer itself gives the reward
 * and the price. A click runs the build action and then the caller's callback, in that order.
 */
#include "game/features/structure/view/StructureOfferView.h"

#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/structure/BuildStructureAction.h"
#include "game/features/structure/BuyStructurePopupUiData.h"
#include "game/features/structure/view/BuyStructureButtonWidget.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/ResourceAmountWidget.h"

namespace Zavrinto::Game {

using namespace Engine;

void StructureOfferView::UpdateUi(const StructureOfferUiData& offer, Callback<> afterBuying)
{
    const StructureDefinition& structure = *Require(offer.StructureSlotDefinition, "The slot").StructureDefinition;
    headline->SetText(
        Loca::GetText(LocaKeys::Base::StructureBuyPopup::Headline, LocaHelper::GetStructureName(structure)));
    structureImage->SetSprite(_iconFactory->GetDefinitionSprite(
        structure.GetLevelDefinition(StructureDefinition::StructureStartLevel), IconSourceSize::Big));

    rewardHeader->SetText(LocaHelper::GetResourceName(offer.InfluencePointsReward.DefinitionId));
    rewardAmountWidget->SetData(offer.InfluencePointsReward);

    // The same parameters go to the button and into the click handler, so both concern the same
    // property and slot.
    const BuildStructureActionParams params{offer.PropertyVO, offer.StructureSlotDefinition};
    // Params and afterBuying are captured by value, because a click comes after UpdateUi has
    // returned and its locals are gone.
    const auto buy = [this, params, afterBuying] {
        _actionLocator->BuildStructureAction->Execute(params);
        afterBuying();
    };
    buyButtonWidget->SetData(offer.CityCurrencyCost, params, false, {this, buy});
}

} // namespace Zavrinto::Game
