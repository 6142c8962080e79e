/*
 * Splits a single stream of signed resource changes by sign: gains move the two collecting tasks,
 * losses move the spending task. Each change must also pass Concerns, which checks the resource
 * and the quest line. The dynamic task works out its own target as well.
 */
#include "game/features/quests/tasks/ResourceTaskHandlers.h"

#include "game/features/quarter/IQuarterDataProvider.h"

namespace Zavrinto::Game {

using namespace Modules;

namespace {

bool Concerns(const QuestTaskMessages::ResourceUpdatedMessage& message, const ResourceTaskDefinition& task)
{
    // The null check comes first, as a task without a resource would otherwise match a change that
    // has none either.
    if (!task.ResourceDefinition || message.Change.Definition != task.ResourceDefinition)
        return false;
    return !message.HasQuarterDefinition() || QuestlineContainsTask(message.PrestigeDefinition, task);
}

IdleNumber Gain(const QuestTaskMessages::ResourceUpdatedMessage& message, const ResourceTaskDefinition& task)
{
    const IdleNumber amount = message.Change.Amount;
    return amount > IdleNumber::Zero && Concerns(message, task) ? amount : IdleNumber::Zero;
}

} // namespace

IdleNumber GetResourceTaskRelativeHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    return Gain(message, task);
}

IdleNumber GetDynamicResourceTaskRelativeHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    return Gain(message, task);
}

std::optional<IdleNumber>
GetDynamicResourceTaskRelativeHandler::GetCalculatedTargetValueInternal(const QuestlineDefinition& questline,
                                                                        const Task& task) const
{
    const QuarterPtr quarter = DPL::QuestlineDataProvider().GetQuarter(questline);
    if (!quarter)
        return std::nullopt;

    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    // Automated buildings set the measure, and all buildings stand in when those give no value. If
    // neither does, the target is zero, whereas a missing quarter gives no target at all. A best
    // cycle of 200 with a factor of 3 makes a target of 600.
    auto production = quarters.GetMaxPerCycleProductionFromAutomatedBuildings(quarter.get());
    if (!production)
        production = quarters.GetMaxPerCycleProductionFromAllBuildings(quarter.get());
    return production.value_or(IdleNumber::Zero) * task.DynamicFactor;
}

IdleNumber SpendResourceTaskRelativeHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    const IdleNumber amount = message.Change.Amount;
    // Spending arrives as a negative amount, so a change of -30 adds 30 to the progress.
    return amount < IdleNumber::Zero && Concerns(message, task) ? IdleNumber::Abs(amount) : IdleNumber::Zero;
}

} // namespace Zavrinto::Game
