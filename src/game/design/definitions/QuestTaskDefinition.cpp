/*
 * Turns a quest task into the localized texts shown for it: a short description, a variant for
 * prestige levels and a longer info text. Each public method switches on the task's kind, which
 * decides both the text key and the subclass from which a building, manager or resource is read.
 * Kind and subclass must therefore agree. Descriptions use a building's short name, info texts its
 * full one.
 */
#include "game/design/definitions/QuestTaskDefinition.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeName.h"
#include "game/design/DesignIds.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"

#include <algorithm>

namespace Zavrinto::Game {

using Engine::Require;
using Modules::IdleNumber;
using enum QuestTaskKind;

namespace Short = LocaKeys::Base::QuestTaskShortDescriptions;
namespace Info = LocaKeys::Base::QuestTaskInfo;

namespace {

// The cast is to a reference, so a task of another class throws std::bad_cast instead of giving
// null. Call this only for kinds that carry a building; the helpers below follow the same rule.
const BuildingDefinition& BuildingOf(const QuestTaskDefinition& task)
{
    return Require(dynamic_cast<const BuildingTaskDefinition&>(task).BuildingDefinition, "The building of a task");
}

const ManagerDefinition& ManagerOf(const QuestTaskDefinition& task)
{
    return Require(dynamic_cast<const ManagerTaskDefinition&>(task).ManagerDefinition, "The manager of a task");
}

const ResourceDefinition& ResourceOf(const QuestTaskDefinition& task)
{
    return Require(dynamic_cast<const ResourceTaskDefinition&>(task).ResourceDefinition, "The resource of a task");
}

// This target is a field of its own, separate from the Value that all kinds share.
int TargetMilestoneOf(const QuestTaskDefinition& task)
{
    return dynamic_cast<const AchieveBuildingsMilestoneTaskAbsoluteDefinition&>(task).TargetMilestone;
}

std::string AutomationManagerName(const BuildingDefinition& building, const QuarterPrestigeDefinition& level)
{
    // By the building itself: a building in no slot must not pick up the manager of a slot left unnumbered.
    const auto slot = std::ranges::find_if(level.BuildingSlotDefinitions, [&](const BuildingSlotDefinition* candidate) {
        return SameDefinition(candidate->BuildingDefinition, &building);
    });
    // The end check must come first, as it guards the dereference after it. The fallback word ends
    // up inside the hiring text in place of a manager's name.
    if (slot == level.BuildingSlotDefinitions.end() || !(*slot)->IsAutomatable())
        return "UNKNOWN";
    return (*slot)->AutomationRequirementDefinition->ManagerDefinition->LocalizedName();
}

// Picks the text by resource and kind together. Soft currency has one for both ways of getting it
// but none for spending; the special resource has one for getting and one for spending, but none
// for the dynamic kind. Every other pair is logged and gets the general text.
std::string ResourceInfoText(const QuestTaskDefinition& task)
{
    const std::string& resource = ResourceOf(task).DefinitionId;
    if (resource == ResourceConstants::SoftCurrency && task.Kind() != SpendResource)
        return Loca::GetText(Info::EarnSoftCurrency);
    if (resource == ResourceConstants::Special && task.Kind() == GetResource)
        return Loca::GetText(Info::EarnCards);
    if (resource == ResourceConstants::Special && task.Kind() == SpendResource)
        return Loca::GetText(Info::SpendCards);

    Core::CoreLogger::Error(LoggerGame::Game_Quests,
                            "Unknown info text for " + Engine::ShortTypeName(typeid(task)) + " with " + resource);
    return Loca::GetText(Info::NoTaskInfo);
}

} // namespace

std::string QuestTaskDefinition::GetDescription(std::optional<IdleNumber> calculatedTarget) const
{
    // These are lambdas so that only the chosen case runs its cast. Evaluated up front, the
    // manager lookup would throw for a building task.
    const auto building = [this] { return BuildingOf(*this).LocalizedShortName(); };
    const auto manager = [this] { return ManagerOf(*this).LocalizedName(); };
    const auto resource = [this] { return ResourceOf(*this).LocalizedName(); };

    switch (Kind()) {
    case AchieveBuildingMilestone: return Loca::GetText(Short::AchieveBuildingMilestoneTaskAbsolute, Value, building());
    // The order of the arguments differs from case to case and has to fit the placeholders of each
    // text: here the target milestone precedes Value, while the case above puts Value before the
    // building.
    case AchieveBuildingsMilestone:
        return Loca::GetText(Short::AchieveBuildingsMilestoneTaskAbsolute, TargetMilestoneOf(*this), Value);
    case AutomateBuilding: return Loca::GetText(Short::AutomateBuildingTaskAbsolute, building());
    case HaveBuilding: return Loca::GetText(Short::HaveBuildingTaskAbsolute, building());
    case UpgradeBuilding: return Loca::GetText(Short::UpgradeBuildingTaskAbsolute, Value, building());
    case UpgradeBuildings: return Loca::GetText(Short::UpgradeBuildingsTaskAbsolute, Value);
    case UpgradeManagerAbsolute: return Loca::GetText(Short::UpgradeManagerTaskAbsolute, manager(), Value);
    case UpgradeManagerRelative: return Loca::GetText(Short::UpgradeManagerTaskRelative, manager(), Value);
    case UpgradeManagers: return Loca::GetText(Short::UpgradeManagersTaskRelative, Value);
    case GetResource: return Loca::GetText(Short::GetResourceTaskRelative, Value, resource());
    case GetDynamicResource:
        // Only this kind uses the calculated target. With a Value of 5 and a calculated target of
        // 1200 the text shows 1200; without one it shows 5.
        return Loca::GetText(Short::GetDynamicResourceTaskRelative, calculatedTarget.value_or(Value), resource());
    case SpendResource: return Loca::GetText(Short::SpendResourceTaskRelative, Value, resource());
    case GetManagerCards: return Loca::GetText(Short::GetManagerCardsTaskRelative, Value);
    }
    // Reached only by a kind that no case names, which gives an empty text.
    return {};
}

std::string QuestTaskDefinition::GetPrestigeDescription(std::optional<IdleNumber> calculatedTarget) const
{
    // Only owning a building is worded differently here. The calculated target is passed on, so
    // dynamic tasks read the same in both methods.
    if (Kind() == HaveBuilding)
        return Loca::GetText(Short::RenovateBuildingTaskAbsolute, BuildingOf(*this).LocalizedShortName());
    return GetDescription(calculatedTarget);
}

std::string QuestTaskDefinition::GetTaskInfoText(const QuarterDefinition& quarter, int prestigeLevel) const
{
    const auto building = [this] { return BuildingOf(*this).LocalizedName(); };

    switch (Kind()) {
    case AchieveBuildingMilestone: return Loca::GetText(Info::UpgradeSpecificBusiness, building());
    case AchieveBuildingsMilestone: return Loca::GetText(Info::UpgradeBusinesses);
    case AutomateBuilding: {
        // A level outside the list makes at() throw std::out_of_range. The other kinds never index
        // the list, so they accept any level.
        const QuarterPrestigeDefinition& level = *quarter.QuarterPrestigeDefinitions.at(prestigeLevel);
        return Loca::GetText(Info::HireManager, AutomationManagerName(BuildingOf(*this), level));
    }
    case HaveBuilding:
        // Level 0 is the first development, where the building is new; from level 1 on it is
        // renovated.
        return Loca::GetText(prestigeLevel > 0 ? Info::RenovateBuilding : Info::BuildBuilding, building());
    case UpgradeBuilding: return Loca::GetText(Info::UpgradeSpecificBuilding, building());
    case UpgradeBuildings: return Loca::GetText(Info::UpgradeAnyBuilding);
    case UpgradeManagerAbsolute:
    case UpgradeManagerRelative: {
        const ManagerDefinition& manager = ManagerOf(*this);
        // The building type comes from the manager, because such a task has no building of its own
        // to ask.
        return Loca::GetText(Info::UpgradeSpecificManager, manager.LocalizedName(),
                             LocaHelper::GetBuildingName(manager.BuildingType));
    }
    case UpgradeManagers: return Loca::GetText(Info::UpgradeManagers);
    case GetManagerCards: return Loca::GetText(Info::EarnCards);
    case GetResource:
    case GetDynamicResource:
    case SpendResource: return ResourceInfoText(*this);
    }
    return {};
}

} // namespace Zavrinto::Game
