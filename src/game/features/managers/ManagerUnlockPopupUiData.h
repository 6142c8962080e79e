#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct ManagerUnlockPopupUiData final : Core::IUiData {
    explicit ManagerUnlockPopupUiData(const ManagerDefinition* manager) : Manager(manager) {}

    const ManagerDefinition* Manager;
};

} // namespace Zavrinto::Game
