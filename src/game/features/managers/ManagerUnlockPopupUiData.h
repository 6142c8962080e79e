/*
 * Tells the unlock popup which manager to present.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct ManagerUnlockPopupUiData : Core::IUiData {
    const ManagerDefinition* Manager = nullptr;
};

} // namespace Zavrinto::Game
