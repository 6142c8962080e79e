#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/quests/QuestlineVO.h"

#include <vector>

namespace Zavrinto::Game {

/// Changes the quest lines, for the server's pushes and for the client's own predictions.
class IQuestlineService {
public:
    virtual ~IQuestlineService() = default;

    /// Each replaces the stored one, silently.
    virtual void HandleUpdateChangedQuestlines(const std::vector<QuestlinePtr>& changedQuestlines) = 0;
    virtual void UpdateQuestTaskProgressions(const std::vector<TaskProgressionPtr>& taskProgressions) = 0;
    virtual void UpdateQuestTaskProgression(TaskProgressionPtr taskProgression) = 0;
    /// Makes the quest line COMPLETABLE once enough of its tasks are collected. Throws when no quarter has it.
    virtual void UpdateQuestlineCompletableState(const QuestlineDefinition& questline) = 0;
    /// Opens the quest line of the quarter's prestige level, if it has one, at the first task of every quest.
    virtual void UnlockQuestline(const QuarterVO& quarter) = 0;
};

} // namespace Zavrinto::Game
