/*
 * Hands one quarter to the prestige welcome popup, taking the pointer at construction.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct PrestigeQuarterWelcomePopupUiData final : Core::IUiData {
    explicit PrestigeQuarterWelcomePopupUiData(QuarterPtr quarter) : Quarter(std::move(quarter)) {}

    QuarterPtr Quarter;
};

} // namespace Zavrinto::Game
