#pragma once

#include "zavcore/chat/ChatChannel.h"
#include "zavcore/chat/ChatPayloads.h"

namespace Zavrinto::Core {

class ChatChannelCallbacksProxy;

/// The model of the whole chat: it applies what the server says, and announces each change to the channel's listener.
/// A handler that names an unknown channel creates it. Owned by ChatService.
class ChatDirector {
public:
    ChatDirector(const ChatChannelCallbacksProxy& channelCallbacksProxy, ChatConfiguration configuration);

    ChatUserPtr Player() const;
    ChatUserPtr TryGetUser(std::int64_t userId) const;
    ChatChannelPtr TryGetChannel(const std::string& channelName) const;
    ChatUserPtr TryGetChannelUser(const std::string& channelName, std::int64_t userId) const;
    bool SafeTryGetChannelMessages(const std::string& channelName, ChatMessageList& messages) const;
    bool SafeTryGetChannelUsers(const std::string& channelName, ChatUserList& users) const;
    bool HasChannel(const std::string& channelName) const { return _channelsHandlers.contains(channelName); }
    std::vector<std::string> GetAllChannelsNames() const { return _channelsHandlers.Keys(); }

    void RegisterPlayer(std::int64_t userId);
    void HandleConnectedResponse(const ConnectedMessagePayload& payload);
    void HandleUpdateUserResponse(const UserMetadataUpdatedMessagePayload& payload);

    void HandleGetHistoryResponse(const std::string& channelName, const GetHistoryResponsePayload& payload);
    void HandleSendMessageResponse(const std::string& channelName, const std::string& uuid,
                                   const OutgoingMessagePayload& payload);
    void HandleUpdateMessageResponse(const std::string& channelName, const MessageUpdatedMessagePayload& payload);

    /// These two tell whether the player was among the users.
    bool HandleUserJoinedResponse(const std::string& channelName, const UserJoinedPayload& payload);
    bool HandleUserLeftResponse(const std::string& channelName, const UserLeftPayload& payload);
    /// Gives the channel's user of that id.
    ChatUserPtr HandleGetUserMetadataResponse(const std::string& channelName, const UserPayload& payload);
    void HandleUpdateOtherUserResponse(const std::string& channelName,
                                       const OtherUserMetadataUpdatedMessagePayload& payload);
    void HandleWhoCommandResponse(const std::string& channelName, const GetConnectedUsersResponsePayload& payload);

    void UpdateChannelLastSeen(const std::string& channelName);
    void HandleUpdateChannelResponse(const std::string& channelName,
                                     const ChannelMetadataUpdatedMessagePayload& payload);
    void HandleJoinedChannelResponse(const std::string& channelName, const JoinedChannelPayload& payload);
    void RemoveChannel(const std::string& channelName);

    /// Forgets the channels and the users, without events. The player stays.
    void Dispose();

private:
    struct ChannelUser {
        std::shared_ptr<ChatUserVO> User;
        bool IsNew = false;
    };

    /// Shared, so that a channel survives a listener that disposes the chat in the middle of a handler.
    std::shared_ptr<ChatChannel> FindChannel(const std::string& channelName) const;
    std::shared_ptr<ChatChannel> GetOrCreateChannel(const std::string& channelName);
    ChannelUser AddOrUpdateUser(ChatChannel& channel, const UserPayload& entry);
    ChatMessagePtr AddOrUpdateMessage(ChatChannel& channel, const GetHistoryResponsePayload::MessagePayload& entry);

    const ChatChannelCallbacksProxy& _channelCallbacksProxy;
    ChatConfiguration _configuration;
    std::shared_ptr<ChatUserVO> _player;
    std::unordered_map<std::int64_t, ChatUserPtr> _usersLookup;
    Engine::OrderedMap<std::string, std::shared_ptr<ChatChannel>> _channelsHandlers;
};

} // namespace Zavrinto::Core
