#pragma once

#include "game/features/quests/IQuestlineModel.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <map>

namespace Zavrinto::Game {

/// Holds the quest lines until the main context ends. Nothing is saved: after a reload the server sends them again.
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
    Core::IMessageHubService& _messageHubService;
    /// By definition id.
    std::map<std::string, QuestlinePtr> _questlines;
    std::vector<TaskProgressionPtr> _taskProgressions;
};

} // namespace Zavrinto::Game
