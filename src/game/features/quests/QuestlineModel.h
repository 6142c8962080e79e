#pragma once

#include "game/features/quests/IQuestlineModel.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <map>
#include <set>

namespace Zavrinto::Game {

/// Holds the quest lines until the main context ends. Nothing is saved: after a reload the server sends them again.
/// It announces a task's completion once, when a progression that was stored short of its goal is stored at it.
class QuestlineModel final : public IQuestlineModel {
public:
    explicit QuestlineModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void SetQuestline(const QuestlineDefinition& definition, QuestlinePtr questline) override;
    QuestlinePtr GetQuestline(const QuestlineDefinition& definition) const override;
    void UpdateQuestTaskProgression(TaskProgressionPtr taskProgression) override;
    TaskProgressionPtr GetTaskProgression(const QuestTaskDefinition& task) const override;
    const std::vector<TaskProgressionPtr>& GetAllTaskProgressions() const override { return _taskProgressions; }
    void SetQuestlineState(const QuestlineDefinition& definition, QuestStateDTO state) override;
    void Invalidate() override;
    void ClearQuestlinesForCompletedQuarter(const QuarterVO& quarter) override;

private:
    /// Whether the task has just completed.
    bool NoteProgress(const TaskProgressionVO& progression);

    Core::IMessageHubService& _messageHubService;
    /// By definition id.
    std::map<std::string, QuestlinePtr> _questlines;
    std::vector<TaskProgressionPtr> _taskProgressions;
    /// By task id: the open tasks last stored short of their goal, and those whose completion was announced.
    std::set<std::string> _tasksShortOfGoal;
    std::set<std::string> _completedTasks;
};

} // namespace Zavrinto::Game
