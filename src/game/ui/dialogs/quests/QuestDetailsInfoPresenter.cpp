/*
 * Shows the info text that a task definition builds from the quarter's definition and prestige
 * level, so one task can read differently from level to level. Both task and quarter are required.
 */
#include "game/ui/dialogs/quests/QuestDetailsInfoPresenter.h"

#include "engine/ui/Text.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/features/quarter/QuarterVO.h"

namespace Zavrinto::Game {

void QuestDetailsInfoPresenter::OnSetInitialData()
{
    const QuestTaskDefinition& task = Engine::Require(UiData().TaskDefinition, "The task to explain");
    const QuarterVO& quarter = Engine::Require(UiData().Quarter, "The task's quarter");
    infoText->SetText(task.GetTaskInfoText(*quarter.QuarterDefinition, quarter.PrestigeLevel));
}

} // namespace Zavrinto::Game
