#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// The task to explain, and the quarter that it is set in.
struct QuestDetailsInfoUiData : Core::IUiData {
    const QuestTaskDefinition* TaskDefinition = nullptr;
    QuarterPtr Quarter;
};

} // namespace Zavrinto::Game
