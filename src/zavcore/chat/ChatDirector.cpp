/*
 * Applies parsed server payloads to the chat model and reports the outcome to the channel
 * listeners. A channel handler finds or creates its ChatChannel, changes users or messages through
 * it, and in most cases raises events on the callbacks proxy. New users are filed twice, in their
 * channel and in a chat-wide lookup by id, while the player is one object made at construction.
 * RegisterPlayer has to run before HandleConnectedResponse, because a channel files the player
 * under the id he has at that moment.
 */
#include "zavcore/chat/ChatDirector.h"

#include "zavcore/chat/ChatChannelCallbacksProxy.h"
#include "zavcore/chat/ChatValueObjects.h"

namespace Zavrinto::Core {
namespace {

/// Gives `target` the metadata, and tells whether that changed it. The order of members counts.
template <class Target>
bool UpdateMetadata(Target& target, const Json::Node& metadata)
{
    // Equal text leaves the target untouched, and the callers use the false to hold back an event.
    if (Json::ToText(target.Metadata()) == Json::ToText(metadata))
        return false;
    target.SetMetadata(metadata);
    return true;
}

std::shared_ptr<ChatMessageVO> MakeMessage(const std::string& uuid, const ChatLinePayload& line)
{
    // The edited time goes before the original one. Both are plain integers, so swapping them
    // would still compile.
    return std::make_shared<ChatMessageVO>(uuid, line.User, line.Text, line.TimestampEdited, line.Timestamp,
                                           line.CustomData, line.CustomGameData);
}

} // namespace

// The proxy is kept by reference and has to outlive the director. The player exists from the start
// with id 0 and an empty name, so Player() gives an object even before the server has answered.
ChatDirector::ChatDirector(const ChatChannelCallbacksProxy& channelCallbacksProxy, ChatConfiguration configuration)
    : _channelCallbacksProxy(channelCallbacksProxy),
      _configuration(configuration),
      _player(std::make_shared<ChatUserVO>(0, "", Json::Node::object()))
{}

ChatUserPtr ChatDirector::Player() const
{
    return _player;
}

ChatUserPtr ChatDirector::TryGetUser(std::int64_t userId) const
{
    const auto found = _usersLookup.find(userId);
    return found == _usersLookup.end() ? nullptr : found->second;
}

ChatChannelPtr ChatDirector::TryGetChannel(const std::string& channelName) const
{
    const auto channel = FindChannel(channelName);
    return channel ? channel->ChannelVo() : nullptr;
}

ChatUserPtr ChatDirector::TryGetChannelUser(const std::string& channelName, std::int64_t userId) const
{
    const auto channel = FindChannel(channelName);
    return channel ? channel->TryGetUser(userId) : nullptr;
}

// The output list is overwritten in either case. An unknown channel gives an empty list and false,
// a known channel without messages an empty list and true.
bool ChatDirector::SafeTryGetChannelMessages(const std::string& channelName, ChatMessageList& messages) const
{
    const auto channel = FindChannel(channelName);
    messages = channel ? channel->MessagesVo() : ChatMessageList();
    return channel != nullptr;
}

bool ChatDirector::SafeTryGetChannelUsers(const std::string& channelName, ChatUserList& users) const
{
    const auto channel = FindChannel(channelName);
    users = channel ? channel->UsersVo() : ChatUserList();
    return channel != nullptr;
}

// Changes the existing player object instead of making a new one, so pointers handed out earlier
// stay valid and see the new id.
void ChatDirector::RegisterPlayer(std::int64_t userId)
{
    _player->SetId(userId);
    _player->SetIsConnected(true);
    _usersLookup[userId] = _player;
}

void ChatDirector::HandleConnectedResponse(const ConnectedMessagePayload& payload)
{
    _player->SetName(payload.PlayerName);
    _player->SetMetadata(payload.UserMetadata);
    for (const ChannelsEntryPayload& entry : payload.Channels) {
        const auto channel = GetOrCreateChannel(entry.Name);
        // Only the channel's description is replaced. A channel that already existed keeps its
        // users and messages.
        channel->SetChannel(std::make_shared<ChatChannelVO>(entry.Name, entry.Metadata));
        channel->AddUser(_player);
    }
}

void ChatDirector::HandleUpdateUserResponse(const UserMetadataUpdatedMessagePayload& payload)
{
    // Channels received the player as a shared pointer in the connected response, so they see this
    // change without an update of their own. No event is raised.
    _player->SetMetadata(payload.Metadata);
}

void ChatDirector::HandleGetHistoryResponse(const std::string& channelName, const GetHistoryResponsePayload& payload)
{
    const auto channel = GetOrCreateChannel(channelName);
    channel->ChannelVo()->SetLastSeen(payload.LastSeen);

    for (const UserPayload& entry : payload.Users)
        AddOrUpdateUser(*channel, entry);
    // Raised before the messages are applied, so the listener already has the users when it gets
    // the history that refers to them by id.
    _channelCallbacksProxy.RaiseOnUserListUpdated(channelName, channel->UsersVo());

    // Collects an entry for every message of the response, stored or not: with a storage limit of
    // 2 and three new messages, the listener gets three while the channel keeps the last two.
    ChatMessageList history;
    for (const auto& entry : payload.Messages)
        history.push_back(AddOrUpdateMessage(*channel, entry));
    _channelCallbacksProxy.RaiseOnChannelHistoryUpdated(channelName, history);
}

void ChatDirector::HandleSendMessageResponse(const std::string& channelName, const std::string& uuid,
                                             const OutgoingMessagePayload& payload)
{
    const auto message = MakeMessage(uuid, payload);
    GetOrCreateChannel(channelName)->AddMessage(message);
    _channelCallbacksProxy.RaiseOnMessageReceived(channelName, message);
}

void ChatDirector::HandleUpdateMessageResponse(const std::string& channelName,
                                               const MessageUpdatedMessagePayload& payload)
{
    const auto message = GetOrCreateChannel(channelName)->TryGetMessage(payload.Uuid);
    // A message that was dropped from the stored history, or never stored, can't be updated, and
    // an unchanged text isn't worth an event.
    if (!message || message->Text() == payload.Message)
        return;
    message->SetText(payload.Message);
    _channelCallbacksProxy.RaiseOnMessageUpdated(channelName, message);
}

// Only users new to the channel cause a join event, but all of those named are marked online. The
// list event follows once after the loop, so it shows the finished state. With the player's id 5
// and joined ids 3 and 5, the result is true.
bool ChatDirector::HandleUserJoinedResponse(const std::string& channelName, const UserJoinedPayload& payload)
{
    const auto channel = GetOrCreateChannel(channelName);
    for (const UserPayload& entry : payload.Users) {
        const auto [user, isNew] = AddOrUpdateUser(*channel, entry);
        if (isNew)
            _channelCallbacksProxy.RaiseOnUserJoined(channelName, user);
        channel->MarkUserAsOnline(user);
    }
    _channelCallbacksProxy.RaiseOnUserListUpdated(channelName, channel->UsersVo());
    return std::ranges::count(payload.Users, _player->Id(), &UserPayload::Id) > 0;
}

bool ChatDirector::HandleUserLeftResponse(const std::string& channelName, const UserLeftPayload& payload)
{
    const auto channel = GetOrCreateChannel(channelName);
    for (const std::int64_t userId : payload.UserIds) {
        // Fetched before the removal, because afterwards the channel can no longer find the user
        // for the event.
        const auto user = channel->TryGetUser(userId);
        // False for an id that isn't in the channel, or that the payload repeats, so one departure
        // gives one event.
        if (channel->RemoveUser(userId))
            _channelCallbacksProxy.RaiseOnUserLeft(channelName, user);
    }
    _channelCallbacksProxy.RaiseOnUserListUpdated(channelName, channel->UsersVo());
    return std::ranges::count(payload.UserIds, _player->Id()) > 0;
}

// The list event is sent only for a new user. A metadata change of a known one is announced by
// AddOrUpdateUser.
ChatUserPtr ChatDirector::HandleGetUserMetadataResponse(const std::string& channelName, const UserPayload& payload)
{
    const auto channel = GetOrCreateChannel(channelName);
    const auto [user, isNew] = AddOrUpdateUser(*channel, payload);
    channel->MarkUserAsOnline(user);
    if (isNew)
        _channelCallbacksProxy.RaiseOnUserListUpdated(channelName, channel->UsersVo());
    return user;
}

void ChatDirector::HandleUpdateOtherUserResponse(const std::string& channelName,
                                                 const OtherUserMetadataUpdatedMessagePayload& payload)
{
    const auto user = GetOrCreateChannel(channelName)->TryGetUser(payload.User.Id);
    // A user the channel doesn't hold is ignored here rather than created.
    if (!user)
        return;
    user->SetName(payload.User.Name);
    user->SetMetadata(payload.User.Metadata);
    _channelCallbacksProxy.RaiseOnUserUpdated(channelName, user);
}

void ChatDirector::HandleWhoCommandResponse(const std::string& channelName,
                                            const GetConnectedUsersResponsePayload& payload)
{
    const auto channel = GetOrCreateChannel(channelName);
    // The reply is a full picture, so the old online list has to go first. With 1 and 2 online and
    // a reply of 2 and 9, where 9 is unknown to the channel, only 2 ends up online.
    channel->ResetOnlineUsersList();
    for (const std::int64_t userId : payload.UserIds) {
        if (const auto user = channel->TryGetUser(userId))
            channel->MarkUserAsOnline(user);
    }
    _channelCallbacksProxy.RaiseOnWhoCommandReceived(channelName, channel->OnlineUsersVo());
}

void ChatDirector::UpdateChannelLastSeen(const std::string& channelName)
{
    GetOrCreateChannel(channelName)->UpdateLastSeen();
}

void ChatDirector::HandleUpdateChannelResponse(const std::string& channelName,
                                               const ChannelMetadataUpdatedMessagePayload& payload)
{
    const auto channel = GetOrCreateChannel(channelName)->ChannelVo();
    if (UpdateMetadata(*channel, payload.Metadata))
        _channelCallbacksProxy.RaiseOnChannelUpdated(channelName, channel);
}

void ChatDirector::HandleJoinedChannelResponse(const std::string& channelName, const JoinedChannelPayload& payload)
{
    // Has to be read before GetOrCreateChannel, which would make any name known.
    const bool wasKnown = HasChannel(channelName);
    const auto channel = GetOrCreateChannel(channelName)->ChannelVo();
    // UpdateMetadata must stay on the left: with wasKnown first, a new channel would skip the call
    // and never get its metadata. A newly created channel stores it without an event.
    if (UpdateMetadata(*channel, payload.ChannelMetadata) && wasKnown)
        _channelCallbacksProxy.RaiseOnChannelUpdated(channelName, channel);
}

void ChatDirector::RemoveChannel(const std::string& channelName)
{
    if (!HasChannel(channelName))
        return;
    // Comes before the erase so that the listener can still query the channel while it handles the
    // event.
    _channelCallbacksProxy.RaiseOnChannelDisposed(channelName);
    _channelsHandlers.erase(channelName);
}

void ChatDirector::Dispose()
{
    // The player's entry goes too, although the player object remains. TryGetUser finds him again
    // after the next RegisterPlayer.
    _usersLookup.clear();
    _channelsHandlers.clear();
}

// Never creates a channel, which lets the const queries tell an unknown name from an empty
// channel.
std::shared_ptr<ChatChannel> ChatDirector::FindChannel(const std::string& channelName) const
{
    const auto* channel = _channelsHandlers.TryGet(channelName);
    return channel ? *channel : nullptr;
}

std::shared_ptr<ChatChannel> ChatDirector::GetOrCreateChannel(const std::string& channelName)
{
    // An unknown name gets an empty slot, which is filled just below. The limit is handed over at
    // that point and stays with the channel.
    auto& channel = _channelsHandlers[channelName];
    if (!channel) {
        channel = std::make_shared<ChatChannel>(std::make_shared<ChatChannelVO>(channelName),
                                                _configuration.MaxAmountOfMessagesStoredInternally);
    }
    return channel;
}

// Looks only in the given channel. A known user keeps the same object and is announced if the
// metadata changed; a new one is stored without an event, and the flag returned leaves the
// announcement to the caller.
ChatDirector::ChannelUser ChatDirector::AddOrUpdateUser(ChatChannel& channel, const UserPayload& entry)
{
    if (const auto known = channel.TryGetUser(entry.Id)) {
        if (UpdateMetadata(*known, entry.Metadata))
            _channelCallbacksProxy.RaiseOnUserUpdated(channel.ChannelVo()->Name(), known);
        return {known, false};
    }
    const auto user = std::make_shared<ChatUserVO>(entry.Id, entry.Name, entry.Metadata);
    _usersLookup[entry.Id] = user;
    channel.AddUser(user);
    return {user, true};
}

ChatMessagePtr ChatDirector::AddOrUpdateMessage(ChatChannel& channel,
                                                const GetHistoryResponsePayload::MessagePayload& entry)
{
    const auto stored = channel.TryGetMessage(entry.Uuid);
    if (!stored) {
        const auto message = MakeMessage(entry.Uuid, entry);
        channel.AddMessage(message);
        return message;
    }

    // Compared before the setters below, which would make both sides equal.
    const bool wasEdited = stored->Text() != entry.Text || stored->LastEdited() != entry.TimestampEdited;
    stored->SetText(entry.Text);
    stored->SetLastEdited(entry.TimestampEdited);
    // UpdateMetadata stands first because the || would skip it after an edit, and the new custom
    // data would be lost. Text, edit time and data together cause at most one event.
    if (UpdateMetadata(*stored, entry.CustomData) || wasEdited)
        _channelCallbacksProxy.RaiseOnMessageUpdated(channel.ChannelVo()->Name(), stored);
    return stored;
}

} // namespace Zavrinto::Core
