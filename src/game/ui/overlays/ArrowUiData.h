#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// The task to which the guidance arrow leads.
struct ArrowUiData : Core::IUiData {
    const Game::QuestTaskDefinition* QuestTaskDefinition = nullptr;
};

} // namespace Zavrinto::Game
