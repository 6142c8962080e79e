/*
 * Plans a questline for a list of buildings and writes it as a design message. PlanQuests lays out
 * three chains of tasks as JSON; WriteQuestline turns them into quests, passing each task through
 * WriteTask to the PackTask of its kind; CollectUnlockedManagers reads from a plan which managers
 * its rewards unlock. Tasks refer to buildings by slot, counted from 1, so WriteQuestline needs
 * the buildings in the order that PlanQuests was given.
 */
#include "server/design/QuestPlan.h"

#include "game/design/DesignIds.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Server {

using namespace DesignWriter;

namespace {

constexpr std::string_view UnlockPrefix = "manager_";

Json Task(const char* kind, std::size_t slot, double target, Json reward)
{
    return {{"kind", kind}, {"slot", slot}, {"target", target}, {"reward", std::move(reward)}};
}

/// Sets the common part and whichever subject this kind of task has.
template <class T>
google::protobuf::Any PackTask(QuestTaskDTO common, const Json& task, const PlannedBuilding& building)
{
    // A subject field is set just when T has a getter of that name, so a new kind with one of
    // these subjects needs only an entry in WriteTask's table.
    T dto;
    if constexpr (requires { dto.building_definition_id(); })
        dto.set_building_definition_id(building.Id);
    if constexpr (requires { dto.manager_definition_id(); })
        dto.set_manager_definition_id("manager." + building.Manager);
    if constexpr (requires { dto.resource_definition_id(); })
        dto.set_resource_definition_id("resource." + task.value("resource", "SoftCurrency"));
    // at() throws if a kind with this field comes without a milestone.
    if constexpr (requires { dto.target_milestone(); })
        dto.set_target_milestone(task.at("milestone"));
    if constexpr (std::is_same_v<T, GetDynamicResourceTaskRelativeDTO>)
        common.set_dynamicfactor(task.at("target"));
    *dto.mutable_quest_task() = std::move(common);
    return Game::Wire::Pack(dto);
}

google::protobuf::Any WriteTask(const std::string& id, const Json& task, const std::vector<PlannedBuilding>& buildings)
{
    static const std::map<std::string, decltype(&PackTask<HaveBuildingTaskAbsoluteDTO>)> kinds = {
        {"AchieveBuildingMilestone", PackTask<AchieveBuildingMilestoneTaskAbsoluteDTO>},
        {"AchieveBuildingsMilestone", PackTask<AchieveBuildingsMilestoneTaskAbsoluteDTO>},
        {"AutomateBuilding", PackTask<AutomateBuildingTaskAbsoluteDTO>},
        {"GetDynamicResource", PackTask<GetDynamicResourceTaskRelativeDTO>},
        {"GetManagerCards", PackTask<GetManagerCardsTaskRelativeDTO>},
        {"GetResource", PackTask<GetResourceTaskRelativeDTO>},
        {"HaveBuilding", PackTask<HaveBuildingTaskAbsoluteDTO>},
        {"SpendResource", PackTask<SpendResourceTaskRelativeDTO>},
        {"UpgradeBuilding", PackTask<UpgradeBuildingTaskAbsoluteDTO>},
        {"UpgradeBuildings", PackTask<UpgradeBuildingsTaskAbsoluteDTO>},
        {"UpgradeManagerAbsolute", PackTask<UpgradeManagerTaskAbsoluteDTO>},
        {"UpgradeManagerRelative", PackTask<UpgradeManagerTaskRelativeDTO>},
        {"UpgradeManagers", PackTask<UpgradeManagersTaskRelativeDTO>},
    };
    const auto kind = kinds.find(task.at("kind"));
    if (kind == kinds.end())
        throw std::invalid_argument("Unknown kind of task " + task.at("kind").dump() + ".");

    QuestTaskDTO common;
    common.set_id(id);
    *common.mutable_value() = IdleAmount(task.value("target", 1.0));
    *common.mutable_resourcechanges() = Bundle(task.at("reward"));
    // Slot 1 is index 0, also when the task names none. Slot 0 wraps around to a huge index, for
    // which at() throws.
    return kind->second(std::move(common), task, buildings.at(task.value<std::size_t>("slot", 1) - 1));
}

} // namespace

// `buildings` must not be empty, since front() and back() are read unchecked. `ownedManagers` is a
// copy, so the unlocks added to it stay in here.
QuestPlan PlanQuests(const std::vector<PlannedBuilding>& buildings, int finalLevel, int coins,
                     std::set<std::string> ownedManagers, bool unlocksManagers)
{
    const std::size_t count = buildings.size();
    const Json pay = {{"Special", coins}};
    // Whole-number division: 35 coins give 2 + 3 = 5 cards.
    const auto cardsFor = [&](const PlannedBuilding& building) {
        return Json{{"card_" + building.Manager, 2 + coins / 10}};
    };
    Json construction;
    Json growth;
    Json staff = Json::array({Task("GetResource", 1, buildings.front().Cost * 10, pay)});

    for (std::size_t slot = 1; slot <= count; ++slot) {
        const PlannedBuilding& building = buildings[slot - 1];
        // insert() reports true for a name that is new, so two buildings with one manager unlock
        // it once, with the first. Without unlocksManagers the set stays as it was given, and the
        // staff chain automates only the buildings whose managers are in it.
        const bool unlocks = unlocksManagers && ownedManagers.insert(building.Manager).second;
        construction.push_back(Task("HaveBuilding", slot, 1, pay));
        growth.push_back(Task("AchieveBuildingMilestone", slot, 1,
                              unlocks ? Json{{std::string(UnlockPrefix) + building.Manager, 1}} : cardsFor(building)));
        if (ownedManagers.contains(building.Manager))
            staff.push_back(Task("AutomateBuilding", slot, 1, slot % 2 == 1 ? cardsFor(building) : pay));
        if (slot == 2)
            staff.push_back(Task("GetDynamicResource", 1, 25, pay));
    }

    construction.push_back(Task("UpgradeBuildings", 1, static_cast<double>(finalLevel * count), pay));
    construction.push_back(Task("UpgradeBuilding", count, finalLevel, {{"Premium", 2}}));
    // These two follow the last unlock, so that leaving out the optional number of tasks never loses a manager.
    growth.push_back(Task("SpendResource", 1, buildings.back().Cost * 10, pay));
    growth.push_back(Task("AchieveBuildingsMilestone", 1, static_cast<double>(count - 1), pay));
    // Belongs to the task just pushed, so it must follow directly.
    growth.back()["milestone"] = 2;
    // Cards may run out, so the tasks that need them are the optional ones.
    staff.push_back(count % 2 == 0 ? Task("UpgradeManagerRelative", 1, 1, pay) : Task("UpgradeManagers", 1, 1, pay));
    staff.push_back(Task("GetManagerCards", 1, 3, pay));
    // The 2 counts the two card tasks at the end of the staff chain.
    return {{construction, growth, staff}, 2};
}

void CollectUnlockedManagers(const QuestPlan& plan, std::set<std::string>& managers)
{
    for (const Json& chain : plan.Chains) {
        for (const Json& task : chain) {
            for (const auto& [resource, amount] : task.at("reward").items()) {
                if (resource.starts_with(UnlockPrefix))
                    managers.insert(resource.substr(UnlockPrefix.size()));
            }
        }
    }
}

void WriteQuestline(GameDesignResponse& design, const std::string& name, const QuestPlan& plan,
                    const std::vector<PlannedBuilding>& buildings, const Json& reward)
{
    QuestlineDefinitionDTO line;
    line.set_id("questline." + name);
    // Counts across the chains, so that task ids stay unique: after five tasks in the first, the
    // second starts at 6.
    int tasks = 0;
    for (const Json& chain : plan.Chains) {
        const int number = line.components_size() + 1;
        QuestComponentDTO quest;
        quest.set_id(fmt::format("quest.{}_{}", name, number));
        // EnumNamed throws if the plan has more chains than the enumeration has slots.
        quest.set_slot(EnumNamed<QuestSlotEnum>(fmt::format("Slot{}", number)));
        for (const Json& task : chain)
            *quest.add_tasks() = WriteTask(fmt::format("task.{}_{}", name, ++tasks), task, buildings);
        Append(line.mutable_components(), quest);
    }

    // Three buildings with all managers owned make 5, 5 and 7 tasks, so the line asks for 17 - 2 =
    // 15.
    QuarterFinishRequirementDTO requirement;
    requirement.set_amountcompletedquests(tasks - plan.OptionalTasks);
    ProcessDefinitionDTO& process = *line.mutable_process();
    process.set_timeskip_definition_id(Timeskip);
    Append(process.mutable_finish()->mutable_requirements(), requirement);
    *process.mutable_finish()->mutable_resource_change() = Bundle(reward);
    // Packing takes a copy, so the line must be complete by now.
    Append(design.mutable_content(), line);
}

} // namespace Zavrinto::Server
