#pragma once

#include "game/features/building/BuildingMessages.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quests/tasks/AbstractQuestTaskHandler.h"

namespace Zavrinto::Game {

// All of these start from the state of the quest line's quarter, and count only what happens there.

/// Counts the milestones of one building.
class AchieveBuildingMilestoneTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<AchieveBuildingMilestoneTaskAbsoluteDefinition,
                                      IdleMessages::BuildingMilestoneReachedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Counts the buildings that have reached the task's milestone.
class AchieveBuildingsMilestoneTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<AchieveBuildingsMilestoneTaskAbsoluteDefinition,
                                      IdleMessages::BuildingMilestoneReachedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Counts 1 once the building runs by itself.
class AutomateBuildingTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<AutomateBuildingTaskAbsoluteDefinition,
                                      IdleMessages::ProductionAutomatedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Counts 1 for placing the building, and also for each upgrade of it.
class HaveBuildingTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<HaveBuildingTaskAbsoluteDefinition,
                                      BuildingMessages::BuildingLevelChangedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Follows the level of one building.
class UpgradeBuildingTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<UpgradeBuildingTaskAbsoluteDefinition,
                                      BuildingMessages::BuildingLevelChangedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Follows the sum of the levels of all buildings.
class UpgradeBuildingsTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<UpgradeBuildingsTaskAbsoluteDefinition,
                                      BuildingMessages::BuildingLevelChangedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

} // namespace Zavrinto::Game
