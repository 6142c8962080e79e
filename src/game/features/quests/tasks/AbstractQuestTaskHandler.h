#pragma once

#include "engine/container/Inject.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/IQuestlineService.h"
#include "game/features/quests/tasks/IQuestTaskHandler.h"
#include "game/shell/DPL.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Keeps what happens in one quarter from advancing the quests of another. The prestige level may be null.
bool QuestlineContainsTask(const QuarterPrestigeDefinition* prestige, const QuestTaskDefinition& task);

/// Moves every stored task of the class TTask on each TMessage. Progress is never capped, and a collected task keeps
/// counting. The main context owns the handlers, which keep nothing between messages.
template <class TTask, class TMessage>
class AbstractQuestTaskHandler : public Engine::Owner, public IQuestTaskHandler {
public:
    void Initialize() final { _messageHubService->Subscribe(this, &AbstractQuestTaskHandler::OnMessage); }

    Modules::IdleNumber GetInitialValue(const QuestlineDefinition& questline,
                                        const QuestTaskDefinition& task) const final
    {
        return GetInitialValueInternal(questline, dynamic_cast<const Task&>(task));
    }

    std::optional<Modules::IdleNumber> GetCalculatedTargetValue(const QuestlineDefinition& questline,
                                                                const QuestTaskDefinition& task) const final
    {
        return GetCalculatedTargetValueInternal(questline, dynamic_cast<const Task&>(task));
    }

    QuestTaskKind GetQuestTaskDefinitionType() const final { return _kind; }

protected:
    using Task = TTask;
    using Message = TMessage;
    using IdleNumber = Modules::IdleNumber;

    /// A relative task starts at zero. An absolute one overrides this to measure the present state.
    virtual IdleNumber GetInitialValueInternal(const QuestlineDefinition&, const Task&) const
    {
        return IdleNumber::Zero;
    }
    /// Zero when the message does not concern the task.
    virtual IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const = 0;
    virtual std::optional<IdleNumber> GetCalculatedTargetValueInternal(const QuestlineDefinition&, const Task&) const
    {
        return std::nullopt;
    }

private:
    void OnMessage(const Message& message)
    {
        for (const TaskProgressionPtr& progression : DPL::QuestlineDataProvider().GetActiveQuestProgressions(_kind)) {
            const auto& task = dynamic_cast<const Task&>(*progression->TaskDefinition);
            const IdleNumber change = GetTaskProgressChange(message, task);
            if (change == IdleNumber::Zero)
                continue;
            progression->Progress += change;
            _questlineService->UpdateQuestTaskProgression(progression);
        }
    }

    const QuestTaskKind _kind = Task().Kind();
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<IQuestlineService> _questlineService;
};

} // namespace Zavrinto::Game
