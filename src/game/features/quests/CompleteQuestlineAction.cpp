/*
 * Completes a quest line in the local model and builds the matching server request, which carries
 * only the definition's id. The state is set before the message goes out, so subscribers already
 * find the quest line COMPLETED. A null definition or a quest line that is not stored throws
 * before anything is published.
 */
#include "game/features/quests/CompleteQuestlineAction.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/quests/QuestlineMessages.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

QuarterUpdates CompleteQuestlineAction::UpdateModel(const Params& params, Engine::DateTime)
{
    _questlineModel->SetQuestlineState(Engine::Require(params.QuestlineDefinition, "The quest line"), COMPLETED);
    Hub().Publish(QuestlineMessages::QuestlineCompletedMessage{.QuestlineDefinition = params.QuestlineDefinition});
    return AllQuarters();
}

CompleteQuestlineRequest CompleteQuestlineAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_questline_id(params.QuestlineDefinition->DefinitionId);
    return request;
}

} // namespace Zavrinto::Game
