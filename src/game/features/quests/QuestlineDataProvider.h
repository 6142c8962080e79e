/*
 * Declares the read side of the quest lines, which keeps no state of its own beyond references to
 * the model and the handler resolver. The cities are not passed in, but fetched through DPL on
 * each call that needs them, so those calls need DPL to be ready.
 */
#pragma once

#include "game/features/quests/IQuestlineDataProvider.h"

namespace Zavrinto::Game {

class IQuestTaskHandlerResolver;
class IQuestlineModel;

/// Answers from the quest-line model, the cities and the task handlers. The main context owns it.
class QuestlineDataProvider final : public IQuestlineDataProvider {
public:
    QuestlineDataProvider(IQuestlineModel& model, IQuestTaskHandlerResolver& handlerResolver)
        : _model(model), _handlerResolver(handlerResolver)
    {}

    QuestlinePtr GetQuestline(const QuestlineDefinition* questline) const override;
    ActiveQuests GetActiveQuests(const QuestlineDefinition* questline) const override;
    // Reads the quest line from the quarter's present prestige level, so the count starts over
    // when that level changes to one with other tasks.
    int GetAmountCompletedQuests(const QuarterVO& quarter) const override;
    TaskProgressionPtr GetTaskProgression(const QuestTaskDefinition& task) const override;
    const QuestTaskDefinition* GetNextQuestTask(const QuestlineDefinition& questline,
                                                const QuestTaskDefinition& task) const override;
    std::vector<TaskProgressionPtr> GetActiveQuestProgressions(QuestTaskKind kind) const override;
    QuarterPtr GetQuarter(const QuestlineDefinition& questline) const override;
    bool IsQuestlineCompleted(const QuestlineDefinition* questline) const override;
    bool IsCurrentQuestlineCompletable() const override;
    bool IsManagerUnlockOnlyReward(const ResourceChangesVO& reward) const override;
    Modules::IdleNumber GetInitialTaskProgress(const QuestlineDefinition& questline,
                                               const QuestTaskDefinition& task) const override;
    std::optional<Modules::IdleNumber> GetCalculatedTaskTargetValue(const QuestlineDefinition& questline,
                                                                    const QuestTaskDefinition& task) const override;

private:
    // Held as const, so the provider cannot store or clear anything. It is not owned and must
    // outlive the provider.
    const IQuestlineModel& _model;
    // Consulted only for a task's initial progress and calculated target.
    const IQuestTaskHandlerResolver& _handlerResolver;
};

} // namespace Zavrinto::Game
