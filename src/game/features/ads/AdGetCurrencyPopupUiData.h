#pragma once

#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct AdDefinition;

/// What the free-currency offer dialogs show: the ad that pays the currency.
struct AdGetCurrencyPopupUiData : Core::IUiData {
    explicit AdGetCurrencyPopupUiData(const Game::AdDefinition* adDefinition = nullptr) : AdDefinition(adDefinition) {}

    const Game::AdDefinition* AdDefinition = nullptr;
};

} // namespace Zavrinto::Game
