#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct ManagerListPopupUiData : Core::IUiData {
    /// The manager to scroll to; null for the top of the list.
    const Game::ManagerDefinition* ManagerDefinition = nullptr;
};

} // namespace Zavrinto::Game
