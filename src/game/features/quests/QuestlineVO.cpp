/*
 * Derives a task's target, shown progress and descriptions, with a calculated target taking
 * precedence over the design's value.
 */
#include "game/features/quests/QuestlineVO.h"

#include "game/design/definitions/QuestTaskDefinition.h"

namespace Zavrinto::Game {

using namespace Modules;

IdleNumber TaskProgressionVO::GetTargetValue() const
{
    // The fallback is read even when a calculated target exists, so TaskDefinition must be set.
    return CalculatedTargetValue.value_or(TaskDefinition->Value);
}

IdleNumber TaskProgressionVO::GetCappedProgression() const
{
    return IdleNumber::Min(GetTargetValue(), Progress);
}

bool TaskProgressionVO::IsGoalReached() const
{
    // With a target of 0, progress 0 is not enough but 1 is.
    return Progress > IdleNumber::Zero && Progress >= GetTargetValue();
}

std::string TaskProgressionVO::GetDescription() const
{
    return TaskDefinition->GetDescription(CalculatedTargetValue);
}

std::string TaskProgressionVO::GetPrestigeDescription() const
{
    return TaskDefinition->GetPrestigeDescription(CalculatedTargetValue);
}

} // namespace Zavrinto::Game
