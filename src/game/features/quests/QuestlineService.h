#pragma once

#include "game/features/quests/IQuestlineService.h"

namespace Zavrinto::Game {

class IQuestlineModel;

/// The progression with which a task opens: at its kind's initial value, and with its target if that is dynamic.
TaskProgressionPtr CreateOpenTaskProgression(const QuestlineDefinition& questline, const QuestTaskDefinition& task);

/// Writes to the quest-line model. The main context owns it.
class QuestlineService final : public IQuestlineService {
public:
    explicit QuestlineService(IQuestlineModel& model) : _model(model) {}

    void HandleUpdateChangedQuestlines(const std::vector<QuestlinePtr>& changedQuestlines) override;
    void UpdateQuestTaskProgressions(const std::vector<TaskProgressionPtr>& taskProgressions) override;
    void UpdateQuestTaskProgression(TaskProgressionPtr taskProgression) override;
    void UpdateQuestlineCompletableState(const QuestlineDefinition& questline) override;
    void UnlockQuestline(const QuarterVO& quarter) override;

private:
    IQuestlineModel& _model;
};

} // namespace Zavrinto::Game
