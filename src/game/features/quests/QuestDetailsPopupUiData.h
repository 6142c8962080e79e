#pragma once

#include "engine/core/Callback.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/quests/QuestlineVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// The task that the quest details dialog shows.
struct QuestDetailsPopupUiData : Core::IUiData {
    TaskProgressionPtr Progression;
    QuarterPtr Quarter;
    /// Supplied by the quest slot that opened the dialog.
    Engine::Callback<> CollectQuestAction;
};

} // namespace Zavrinto::Game
