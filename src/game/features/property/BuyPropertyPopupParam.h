/*
 * Hands the purchase popup the property it offers, which must be set.
 */
#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct BuyPropertyPopupParam : Core::IUiData {
    const Game::PropertyDefinition* PropertyDefinition = nullptr;
};

} // namespace Zavrinto::Game
