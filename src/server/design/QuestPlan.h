#pragma once

#include "server/design/DesignWriter.h"

#include <set>

namespace Zavrinto::Server {

/// A building of one prestige level, as its quests see it.
struct PlannedBuilding {
    std::string Id;
    /// Such as "test_01".
    std::string Manager;
    double Cost = 0;
};

/// A quest line in the form of the balance table's "quests": three chains of tasks.
struct QuestPlan {
    DesignWriter::Json Chains;
    /// How many tasks may stay undone.
    int OptionalTasks = 0;
};

/// Makes up the quests of a prestige level that has none written out. With `unlocksManagers`, its milestones hand out
/// the managers that are not in `ownedManagers` yet.
QuestPlan PlanQuests(const std::vector<PlannedBuilding>& buildings, int finalLevel, int coins,
                     std::set<std::string> ownedManagers, bool unlocksManagers);

/// Adds the managers that the plan's rewards unlock.
void CollectUnlockedManagers(const QuestPlan& plan, std::set<std::string>& managers);

/// `name` makes the ids of the line and its tasks unique.
void WriteQuestline(GameDesignResponse& design, const std::string& name, const QuestPlan& plan,
                    const std::vector<PlannedBuilding>& buildings, const DesignWriter::Json& reward);

} // namespace Zavrinto::Server
