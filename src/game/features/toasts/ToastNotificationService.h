/*
 * Declares the service that listens on the message hub between Initialize and Dispose and answers
 * with toast messages on that hub.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"
#include "game/features/quests/QuestlineMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IconFactory;

/// Turns the game's events into toasts. The main context owns it.
class ToastNotificationService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    ToastNotificationService(Core::IMessageHubService& messageHubService, IconFactory& iconFactory)
        : _messageHubService(messageHubService), _iconFactory(iconFactory)
    {}

    void Initialize() override;
    // The hub holds callbacks bound to this object, so they have to go before it is destroyed.
    void Dispose() override { _messageHubService.UnsubscribeAll(this); }

private:
    void OnQuestTaskCompleted(const QuestlineMessages::QuestTaskCompletedMessage& message);

    // Both are used but not owned, so they must outlive the service.
    Core::IMessageHubService& _messageHubService;
    const IconFactory& _iconFactory;
};

} // namespace Zavrinto::Game
