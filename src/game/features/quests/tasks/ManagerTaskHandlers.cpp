/*
 * Turns card gains and manager upgrades into task progress without asking which quarter they
 * happened in. The upgrade handlers share LevelsGained, either for one manager or for all of them.
 * Only the absolute task reads the manager's present level as its start; the relative ones keep
 * the base class's zero and count from there.
 */
#include "game/features/quests/tasks/ManagerTaskHandlers.h"

#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"

namespace Zavrinto::Game {

using namespace Modules;

namespace {

IdleNumber LevelsGained(const ManagerMessages::ManagerUpgradedMessage& message)
{
    // Going from level 3 to 5 gives 2; an equal or lower new level gives 0, so progress cannot
    // fall.
    return IdleNumber(std::max(0, message.NewLevel - message.PreviousLevel));
}

IdleNumber LevelsGained(const ManagerMessages::ManagerUpgradedMessage& message, const ManagerTaskDefinition& task)
{
    return message.Definition == task.ManagerDefinition ? LevelsGained(message) : IdleNumber::Zero;
}

} // namespace

IdleNumber GetManagerCardsTaskRelativeHandler::GetTaskProgressChange(const Message& message, const Task&) const
{
    IdleNumber cards;
    for (const ResourceVO& resource : message.ChangedResources) {
        const ResourceDefinition* definition = resource.ResourceDefinition;
        // Losses are left out rather than offset: changes of +5 and -2 in one message give 5. The
        // definition is tested before its trait is read, because it may be null.
        if (resource.Amount > 0 && definition && definition->HasTrait<ManagerResourceTrait>())
            cards += IdleNumber(resource.Amount);
    }
    return cards;
}

IdleNumber UpgradeManagerTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition&,
                                                                      const Task& task) const
{
    if (!task.ManagerDefinition)
        return IdleNumber::Zero;
    const ManagerPtr manager = DPL::ManagerDataProvider().GetManager(*task.ManagerDefinition);
    // A manager that is not found starts at 0, which leaves room for the unlock to add the first
    // level.
    return IdleNumber(manager ? manager->Level : 0);
}

IdleNumber UpgradeManagerTaskAbsoluteHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    return LevelsGained(message, task);
}

IdleNumber UpgradeManagerTaskRelativeHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    return LevelsGained(message, task);
}

IdleNumber UpgradeManagersTaskRelativeHandler::GetTaskProgressChange(const Message& message, const Task&) const
{
    return LevelsGained(message);
}

} // namespace Zavrinto::Game
