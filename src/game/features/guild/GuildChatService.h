/*
 * Stands between the message hub, the chat service and the guild model. The hub tells it about the
 * network and the guild, the chat service calls it back about the guild's channel, and it
 * publishes on the same hub that it listens to. Its own fields are only references, so the objects
 * behind them must outlive it.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/IGuildChatService.h"
#include "game/network/NetworkMessages.h"
#include "zavcore/chat/IChatService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Core {
class IPortalService;
}

namespace Zavrinto::Game {

class GuildModel;

/// Listens to the channel of the player's present guild, and turns its events into GuildMessages. The lines themselves
/// stay in the chat service. The main context owns it.
class GuildChatService final : public Engine::Owner,
                               public IGuildChatService,
                               public Core::IChatChannelCallbacks,
                               public Engine::IInitializable,
                               public Engine::IDisposable {
public:
    GuildChatService(GuildModel& model, Core::IChatService& chatService, Core::IMessageHubService& messageHubService,
                     Core::IPortalService& portalService)
        : _model(model), _chatService(chatService), _messageHubService(messageHubService), _portalService(portalService)
    {}

    // Until this has run, no guild update arrives here, and so no channel callback gets
    // registered.
    void Initialize() override;
    void Dispose() override;

    // Empty while the player has no guild.
    std::string ChannelName() const override;
    void MarkAsRead(const std::string& channel) override;
    // Also false when the chat service cannot supply the channel or its messages.
    bool HasUnseenMessages() const override;

    // These five come from the chat service, for the channel that OnGuildUpdated last registered.
    void OnUserLeft(const Core::ChatUserPtr& user) override;
    void OnUserJoined(const Core::ChatUserPtr& user) override;
    void OnMessageReceived(const Core::ChatMessagePtr& message) override;
    void OnHistoryUpdated(const Core::ChatMessageList& messages) override;
    void OnUserUpdated(const Core::ChatUserPtr& user) override;

private:
    // The next three are hub handlers. Each works only through its subscription in Initialize, so
    // a new one needs a line there too.
    void OnNetworkStatusChanged(const NetworkMessages::NetworkStatusChangedMessage& message);
    void OnChannelJoined(const NetworkMessages::ChatChannelJoined& message);
    void OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message);
    void RequestHistory(const std::string& channel);

    // This service writes only the connected flag. The guild in it is set by GuildService.
    GuildModel& _model;
    Core::IChatService& _chatService;
    Core::IMessageHubService& _messageHubService;
    Core::IPortalService& _portalService;
};

} // namespace Zavrinto::Game
