/*
 * Declares the popup that pairs an offer view with an effect widget.
 */
#pragma once

#include "game/features/structure/BuyStructurePopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Game {

class StructureEffectWidget;
class StructureOfferView;

/// Sells a structure, and shows its effect.
class BuyStructurePopupPresenter final : public UiPresenterKestro<BuyStructurePopupUiData> {
public:
    Engine::Handle<StructureOfferView> offerView;
    Engine::Handle<StructureEffectWidget> structureEffectWidget;

private:
    // Both handles must be set by then, because they are used without a check.
    void OnSetInitialData() override;
};

} // namespace Zavrinto::Game
