/*
 * Fills the house popup with the offer and with the slots whose structures need the house.
 */
#include "game/features/structure/view/BuyHouseStructurePopupPresenter.h"

#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/structure/IStructureDataProvider.h"
#include "game/features/structure/view/StructureOfferView.h"
#include "game/features/structure/view/StructurePreviewWidget.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

using namespace Engine;

void BuyHouseStructurePopupPresenter::OnSetInitialData()
{
    offerView->UpdateUi(UiData(), {this, &BuyHouseStructurePopupPresenter::Close});

    const StructureDefinition& house = *UiData().StructureSlotDefinition->StructureDefinition;
    // Matches by address, so the slot's own definition is passed on and not a copy.
    structureUnlockPreviewWidget->SetData(DPL::StructureDataProvider().GetStructuresWithRequirements(house));
}

} // namespace Zavrinto::Game
