/*
 * Keeps the chat in step with the player's guild. A guild update moves the channel callback from
 * the old channel to the new one, a connection or a joined channel leads to a history request, and
 * the channel's events go out again as hub messages. The channel's name is worked out from the
 * model's guild at each use, so there is no second copy to keep up to date.
 */
#include "game/features/guild/GuildChatService.h"

#include "game/features/guild/GuildConstants.h"
#include "game/features/guild/GuildModel.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

using namespace Core;

namespace {

// Guild 42 gives "guild-42". No guild gives an empty name, which OnGuildUpdated takes as no
// channel.
std::string ChannelOf(const GuildPtr& guild)
{
    return guild ? GuildChatConstants::GuildChannelPrefix + std::to_string(guild->EntityId) : std::string();
}

} // namespace

void GuildChatService::Initialize()
{
    _messageHubService.Subscribe(this, &GuildChatService::OnNetworkStatusChanged);
    _messageHubService.Subscribe(this, &GuildChatService::OnChannelJoined);
    _messageHubService.Subscribe(this, &GuildChatService::OnGuildUpdated);
}

void GuildChatService::Dispose()
{
    _messageHubService.UnsubscribeAll(this);
}

std::string GuildChatService::ChannelName() const
{
    return ChannelOf(_model.GuildVO());
}

void GuildChatService::MarkAsRead(const std::string& channel)
{
    _chatService.MarkAsRead(channel);
}

bool GuildChatService::HasUnseenMessages() const
{
    const std::string channelName = ChannelName();
    ChatMessageList messages;
    if (!_chatService.SafeTryGetChannelMessages(channelName, messages))
        return false;
    const ChatChannelPtr channel = _chatService.TryGetChannel(channelName);
    if (!channel)
        return false;

    const std::int64_t playerId = _portalService.CurrentAccountId();
    std::int64_t latest = 0;
    for (const ChatMessagePtr& message : messages) {
        // The player's own messages do not count as unseen.
        if (message->UserId() != playerId)
            latest = std::max(latest, message->CreatedAt());
    }
    // Zero means that nobody else has written. If the channel was last seen at 100, another user
    // wrote at 120 and the player at 130, latest is 120 and the answer is true.
    return latest != 0 && channel->LastSeen() < latest;
}

void GuildChatService::OnUserLeft(const ChatUserPtr& user)
{
    _messageHubService.Publish(GuildMessages::ChatUserLeftMessage{.UserId = user->Id()});
}

void GuildChatService::OnUserJoined(const ChatUserPtr& user)
{
    _messageHubService.Publish(GuildMessages::ChatUserJoinedMessage{.UserId = user->Id()});
}

// The content is dropped here and in the next two callbacks: listeners only learn that something
// has changed.
void GuildChatService::OnMessageReceived(const ChatMessagePtr&)
{
    _messageHubService.Publish(GuildMessages::ChatMessageReceivedMessage{});
}

void GuildChatService::OnHistoryUpdated(const ChatMessageList&)
{
    _messageHubService.Publish(GuildMessages::ChatHistoryReceivedMessage{});
}

void GuildChatService::OnUserUpdated(const ChatUserPtr&)
{
    _messageHubService.Publish(GuildMessages::ChatUserUpdatedMessage{});
}

void GuildChatService::OnNetworkStatusChanged(const NetworkMessages::NetworkStatusChangedMessage& message)
{
    // Statuses other than these two leave the connected flag as it is.
    if (message.Status == NetworkStatus::WaitingForWebSocketConnection) {
        _model.SetChatConnected(false);
    } else if (message.Status == NetworkStatus::ConnectedToWebSocket) {
        _model.SetChatConnected(true);
        // Without a guild there is no channel to ask about.
        if (_model.GuildVO())
            RequestHistory(ChannelName());
    }
}

void GuildChatService::OnChannelJoined(const NetworkMessages::ChatChannelJoined& message)
{
    RequestHistory(message.ChannelName);
}

void GuildChatService::OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message)
{
    const std::string previous = ChannelOf(message.PreviousGuildVO);
    const std::string present = ChannelOf(message.GuildVO);
    // A push of the same guild gives the same name twice, and the callback stays registered as it
    // is.
    if (previous == present)
        return;
    // Going from guild 41 to 42 does both steps. Leaving a guild does only the first, and joining
    // one from none only the second.
    if (!previous.empty())
        _chatService.UnregisterChannelCallback(previous);
    if (!present.empty())
        _chatService.RegisterChannelCallback(present, this);
}

void GuildChatService::RequestHistory(const std::string& channel)
{
    _chatService.RequestChannelHistory(channel, GuildChatConstants::DefaultHistory, /*onlyUsersInHistory=*/false);
}

} // namespace Zavrinto::Game
