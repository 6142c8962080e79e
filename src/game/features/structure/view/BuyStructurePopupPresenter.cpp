/*
 * Fills the popup for a structure that is not built yet, so the effect shown is that of the start
 * level.
 */
#include "game/features/structure/view/BuyStructurePopupPresenter.h"

#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/structure/view/StructureEffectWidget.h"
#include "game/features/structure/view/StructureOfferView.h"

namespace Zavrinto::Game {

using namespace Engine;

void BuyStructurePopupPresenter::OnSetInitialData()
{
    // The offer view gets Close as its callback, so it can close this popup.
    offerView->UpdateUi(UiData(), {this, &BuyStructurePopupPresenter::Close});
    structureEffectWidget->InitializeUi(*UiData().StructureSlotDefinition->StructureDefinition,
                                        StructureDefinition::StructureStartLevel);
}

} // namespace Zavrinto::Game
