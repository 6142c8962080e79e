#pragma once

#include "game/features/structure/BuyStructurePopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Game {

class StructureOfferView;
class StructurePreviewWidget;

/// Sells the player's house, and shows the structures that it unlocks.
class BuyHouseStructurePopupPresenter final : public UiPresenterKestro<BuyHouseStructurePopupUiData> {
public:
    Engine::Handle<StructureOfferView> offerView;
    Engine::Handle<StructurePreviewWidget> structureUnlockPreviewWidget;

private:
    void OnSetInitialData() override;
};

} // namespace Zavrinto::Game
