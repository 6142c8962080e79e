#pragma once

#include "game/features/resources/ResourceVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// What UiViews::BuyMoreCurrencyPopup shows: the currency that is short, and by how much.
struct BuyMoreCurrencyPopupUiData : Core::IUiData {
    ResourceVO MissingCurrency;
};

} // namespace Zavrinto::Game
