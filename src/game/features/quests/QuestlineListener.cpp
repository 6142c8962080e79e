/*
 * Subscribes to the quarter-built message in Initialize and hands the built quarter to the
 * service, so quarters built earlier go unnoticed. A message without a quarter throws.
 */
#include "game/features/quests/QuestlineListener.h"

#include "engine/core/Exceptions.h"
#include "game/features/quests/IQuestlineService.h"

namespace Zavrinto::Game {

void QuestlineListener::Initialize()
{
    _messageHubService.Subscribe(this, &QuestlineListener::OnQuarterBuilt);
}

void QuestlineListener::OnQuarterBuilt(const QuarterMessages::QuarterBuildMessage& message)
{
    _questlineService.UnlockQuestline(Engine::Require(message.QuarterVO, "The built quarter"));
}

} // namespace Zavrinto::Game
