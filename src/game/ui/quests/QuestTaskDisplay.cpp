/*
 * Writes a task's icons, goal, progress and renovation mark into widgets that the quest row and
 * the details dialog both own. It remembers no task: each call shows what it is given, so the
 * caller repeats the call when the data changes.
 */
#include "game/ui/quests/QuestTaskDisplay.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestlineVO.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/DefaultProgressBar.h"

namespace Zavrinto::Game {

using Modules::IdleNumber;

bool QuestTaskDisplay::IsFinished(const TaskProgressionVO& progression)
{
    return progression.IsGoalReached();
}

void QuestTaskDisplay::ShowIcons(const QuestTaskDefinition& task, const IconFactory& iconFactory) const
{
    icon->SetSprite(iconFactory.GetDefinitionSprite(task, IconSourceSize::Small));
    questRewardIcon->SetSprite(iconFactory.GetResourceChangesIcon(task.ResourceChanges, IconSourceSize::Small));
}

void QuestTaskDisplay::ShowGoal(const TaskProgressionVO& progression, const QuarterVO& quarter) const
{
    // The prestige wording applies from level 1 on; level 0 is a quarter that has not been
    // prestiged.
    questGoalText->SetText(quarter.PrestigeLevel != 0 ? progression.GetPrestigeDescription()
                                                      : progression.GetDescription());
}

void QuestTaskDisplay::ShowProgress(const TaskProgressionVO& progression) const
{
    const IdleNumber target = progression.GetTargetValue();
    // A reached goal fills the bar without a division, even when the target is zero. Otherwise 3
    // of 12 gives 0.25, and a target of zero gives an empty bar.
    if (IsFinished(progression))
        progressBar->SetProgress(1.0f);
    else
        progressBar->SetProgress(target > IdleNumber::Zero ? (progression.Progress / target).GetFloat() : 0.0f);
    // The text takes the capped progression, while the bar above divides the raw one.
    progressBar->SetText(Engine::Format("{0} / {1}", progression.GetCappedProgression().ToString(), target.ToString()));
}

void QuestTaskDisplay::MarkRenovation(const QuestTaskDefinition& task, const QuarterVO& quarter) const
{
    renovateIcon->SetActive(quarter.PrestigeLevel >= 1 && task.Kind() == QuestTaskKind::HaveBuilding);
}

} // namespace Zavrinto::Game
