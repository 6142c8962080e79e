#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/quests/QuestlineVO.h"

namespace Zavrinto::Game {

struct ResourceChangesVO;
enum class QuestTaskKind;

using ActiveQuests = Engine::OrderedMap<QuestSlotEnum, TaskProgressionPtr>;

/// Read access to the quest lines. Whatever is not there comes back as null.
class IQuestlineDataProvider {
public:
    virtual ~IQuestlineDataProvider() = default;

    /// The definition may be null, as it is on a prestige level without quests.
    virtual QuestlinePtr GetQuestline(const QuestlineDefinition* questline) const = 0;
    /// The open task of each slot. A slot whose quest is finished has no entry.
    virtual ActiveQuests GetActiveQuests(const QuestlineDefinition* questline) const = 0;
    /// Counts collected tasks, not finished chains.
    virtual int GetAmountCompletedQuests(const QuarterVO& quarter) const = 0;
    virtual TaskProgressionPtr GetTaskProgression(const QuestTaskDefinition& task) const = 0;
    virtual const QuestTaskDefinition* GetNextQuestTask(const QuestlineDefinition& questline,
                                                        const QuestTaskDefinition& task) const = 0;
    /// Of every quarter and in any state, collected ones too.
    virtual std::vector<TaskProgressionPtr> GetActiveQuestProgressions(QuestTaskKind kind) const = 0;
    /// The quarter whose present prestige level has this quest line.
    virtual QuarterPtr GetQuarter(const QuestlineDefinition& questline) const = 0;
    virtual bool IsQuestlineCompleted(const QuestlineDefinition* questline) const = 0;
    /// Whether the selected quarter has collected enough tasks.
    virtual bool IsCurrentQuestlineCompletable() const = 0;
    /// Such a reward is granted directly, without the unboxing dialog.
    virtual bool IsManagerUnlockOnlyReward(const ResourceChangesVO& reward) const = 0;
    virtual Modules::IdleNumber GetInitialTaskProgress(const QuestlineDefinition& questline,
                                                       const QuestTaskDefinition& task) const = 0;
    virtual std::optional<Modules::IdleNumber> GetCalculatedTaskTargetValue(const QuestlineDefinition& questline,
                                                                            const QuestTaskDefinition& task) const = 0;
};

} // namespace Zavrinto::Game
