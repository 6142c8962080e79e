#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/quests/QuestlineVO.h"

#include <vector>

namespace Zavrinto::Game {

/// The store of quest lines and task progressions. A progression is known by its task's id alone, across all quarters.
class IQuestlineModel {
public:
    virtual ~IQuestlineModel() = default;

    virtual void SetQuestline(const QuestlineDefinition& definition, QuestlinePtr questline) = 0;
    /// Null when none is stored.
    virtual QuestlinePtr GetQuestline(const QuestlineDefinition& definition) const = 0;
    /// Stores it and announces it. No other operation publishes anything.
    virtual void UpdateQuestTaskProgression(TaskProgressionPtr taskProgression) = 0;
    /// Null when none is stored.
    virtual TaskProgressionPtr GetTaskProgression(const QuestTaskDefinition& task) const = 0;
    /// In the order in which they were first stored.
    virtual const std::vector<TaskProgressionPtr>& GetAllTaskProgressions() const = 0;
    /// Throws when the quest line is not stored.
    virtual void SetQuestlineState(const QuestlineDefinition& definition, QuestStateDTO state) = 0;
    /// Forgets everything.
    virtual void Invalidate() = 0;
    /// Forgets the quest line of the quarter's prestige level, with its progressions.
    virtual void ClearQuestlinesForCompletedQuarter(const QuarterVO& quarter) = 0;
};

} // namespace Zavrinto::Game
