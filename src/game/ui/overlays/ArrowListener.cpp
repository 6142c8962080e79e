/*
 * Answers each request to show a quest task by opening the arrow overlay on the tutorial layer
 * with the task as its data, from Initialize onwards; a null task is passed on as it is.
 */
#include "game/ui/overlays/ArrowListener.h"

#include "game/ui/overlays/ArrowUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void ArrowListener::Initialize()
{
    _messageHubService->Subscribe(this, &ArrowListener::OnShowQuestTaskMessage);
}

void ArrowListener::OnShowQuestTaskMessage(const ArrowMessages::ShowQuestTaskMessage& message)
{
    _uiService->OpenUi(UiViews::ArrowOverlay, UiLayers::Tutorial,
                       ArrowUiData{.QuestTaskDefinition = message.QuestTaskDefinition});
}

} // namespace Zavrinto::Game
