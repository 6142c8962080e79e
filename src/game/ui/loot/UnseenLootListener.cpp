/*
 * Follows the UI service's open and close events to know whether the loot feedback view is up, and
 * while it is not, runs the arrival action of each spawn message itself.
 */
#include "game/ui/loot/UnseenLootListener.h"

#include "game/ui/registry/UiViews.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void UnseenLootListener::Initialize()
{
    const auto noting = [this](bool isOpen) {
        return [this, isOpen](const Core::IUiDefinition& view, const Core::UiLayerDefinition&) {
            if (view == UiViews::LootFeedback)
                _isViewOpen = isOpen;
        };
    };
    _uiService.UiOpened.Add(this, noting(true));
    _uiService.UiClosed.Add(this, noting(false));
    _messageHubService.Subscribe(this, &UnseenLootListener::OnSpawnLootFeedbackMessage);
}

void UnseenLootListener::OnSpawnLootFeedbackMessage(const SpawnLootFeedbackMessage& message)
{
    // With the view open the presenter runs the action, and doing it here too would run it twice.
    if (!_isViewOpen)
        message.OnReachTargetAction();
}

} // namespace Zavrinto::Game
