#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "modules/idle_number/IdleNumber.h"

#include <optional>

namespace Zavrinto::Game {

/// One value for each class of task, for switches that the compiler checks.
enum class QuestTaskKind {
    AchieveBuildingMilestone,
    AchieveBuildingsMilestone,
    AutomateBuilding,
    HaveBuilding,
    UpgradeBuilding,
    UpgradeBuildings,
    UpgradeManagerAbsolute,
    UpgradeManagerRelative,
    UpgradeManagers,
    GetResource,
    GetDynamicResource,
    SpendResource,
    GetManagerCards,
};

/// Something for the player to do. An absolute task measures the state of the game; a relative one counts from when it
/// opened.
struct QuestTaskDefinition : GameDefinition {
    /// The target.
    Modules::IdleNumber Value;
    /// The reward.
    ResourceChangesVO ResourceChanges;
    /// When not 0, the target is worked out with this factor as the task opens.
    float DynamicFactor = 0;

    virtual QuestTaskKind Kind() const = 0;
    bool IsDynamic() const { return DynamicFactor != 0; }

    /// The line in the quest panel. `calculatedTarget` is the progression's, where it has one.
    std::string GetDescription(std::optional<Modules::IdleNumber> calculatedTarget = {}) const;
    /// The same line in a prestiged quarter, where buildings are renovated instead of built.
    std::string GetPrestigeDescription(std::optional<Modules::IdleNumber> calculatedTarget = {}) const;
    /// The advice in the task's info dialog, for the quarter that the task belongs to.
    std::string GetTaskInfoText(const QuarterDefinition& quarter, int prestigeLevel) const;
};

/// A task about one building.
struct BuildingTaskDefinition : QuestTaskDefinition {
    const Game::BuildingDefinition* BuildingDefinition = nullptr;
};

/// A task about one manager.
struct ManagerTaskDefinition : QuestTaskDefinition {
    const Game::ManagerDefinition* ManagerDefinition = nullptr;
};

/// A task about one resource.
struct ResourceTaskDefinition : QuestTaskDefinition {
    const Game::ResourceDefinition* ResourceDefinition = nullptr;
};

/// Take the building to a milestone.
struct AchieveBuildingMilestoneTaskAbsoluteDefinition : BuildingTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::AchieveBuildingMilestone; }
};

/// Take a number of buildings to a milestone.
struct AchieveBuildingsMilestoneTaskAbsoluteDefinition : QuestTaskDefinition {
    int TargetMilestone = 0;

    QuestTaskKind Kind() const override { return QuestTaskKind::AchieveBuildingsMilestone; }
};

/// Put a manager in charge of the building.
struct AutomateBuildingTaskAbsoluteDefinition : BuildingTaskDefinition {
    AutomateBuildingTaskAbsoluteDefinition() { Value = Modules::IdleNumber::One; }
    QuestTaskKind Kind() const override { return QuestTaskKind::AutomateBuilding; }
};

/// Place the building.
struct HaveBuildingTaskAbsoluteDefinition : BuildingTaskDefinition {
    HaveBuildingTaskAbsoluteDefinition() { Value = Modules::IdleNumber::One; }
    QuestTaskKind Kind() const override { return QuestTaskKind::HaveBuilding; }
};

/// Take the building to a level.
struct UpgradeBuildingTaskAbsoluteDefinition : BuildingTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::UpgradeBuilding; }
};

/// Upgrade any of the quarter's buildings.
struct UpgradeBuildingsTaskAbsoluteDefinition : QuestTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::UpgradeBuildings; }
};

/// Take the manager to a level.
struct UpgradeManagerTaskAbsoluteDefinition : ManagerTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::UpgradeManagerAbsolute; }
};

/// Upgrade the manager a number of times.
struct UpgradeManagerTaskRelativeDefinition : ManagerTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::UpgradeManagerRelative; }
};

/// Upgrade any managers a number of times.
struct UpgradeManagersTaskRelativeDefinition : QuestTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::UpgradeManagers; }
};

/// Earn an amount of the resource.
struct GetResourceTaskRelativeDefinition : ResourceTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::GetResource; }
};

/// Earn an amount of the resource that depends on the player's income.
struct GetDynamicResourceTaskRelativeDefinition : ResourceTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::GetDynamicResource; }
};

/// Spend an amount of the resource.
struct SpendResourceTaskRelativeDefinition : ResourceTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::SpendResource; }
};

/// Earn cards of any manager.
struct GetManagerCardsTaskRelativeDefinition : QuestTaskDefinition {
    QuestTaskKind Kind() const override { return QuestTaskKind::GetManagerCards; }
};

} // namespace Zavrinto::Game
