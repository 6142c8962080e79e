#pragma once

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "zavcore/chat/ChatTypes.h"
#include "zavcore/network/StompMessagePromises.h"

namespace Zavrinto::Core {

using ChatCustomGameData = Engine::OrderedMap<std::string, std::string>;

/// Listens to the chat as a whole. An implementation is also an Engine::Owner, and is forgotten when it dies.
class IChatServiceCallbacks {
public:
    virtual ~IChatServiceCallbacks() = default;

    virtual void OnChatConnected(const std::vector<std::string>& channels) = 0;
    virtual void OnPlayerUpdated(const ChatUserPtr& player) = 0;
    virtual void OnChannelJoined(const std::string& channel) = 0;
    virtual void OnChannelLeft(const std::string& channel) = 0;
};

/// Listens to one channel, and overrides the events it cares for; each comes after the model has changed.
/// An implementation is also an Engine::Owner, and is forgotten when it dies.
class IChatChannelCallbacks {
public:
    virtual ~IChatChannelCallbacks() = default;

    virtual void OnUserLeft(const ChatUserPtr&) {}
    virtual void OnUserJoined(const ChatUserPtr&) {}
    virtual void OnUserListUpdated(const ChatUserList&) {}
    /// With the users who are online.
    virtual void OnWhoCommandReceived(const ChatUserList&) {}
    virtual void OnMessageReceived(const ChatMessagePtr&) {}
    virtual void OnMessageUpdated(const ChatMessagePtr&) {}
    virtual void OnHistoryUpdated(const ChatMessageList&) {}
    virtual void OnChannelUpdated(const ChatChannelPtr&) {}
    virtual void OnUserUpdated(const ChatUserPtr&) {}
    /// With the channel's name.
    virtual void OnChannelDisposed(const std::string&) {}
};

/// Chat over the socket connection, with a local model of channels, users and their latest messages.
/// What sends returns the promises of its frame; nothing is queued or retried while the connection is down.
class IChatService {
public:
    virtual ~IChatService() = default;

    /// Logs an error while the chat is not connected.
    virtual ChatUserPtr GetPlayer() const = 0;
    virtual void SetCallbacks(Engine::Handle<IChatServiceCallbacks> serviceCallbacks) = 0;
    virtual void UnsetCallbacks() = 0;
    /// A channel has one listener, which this replaces.
    virtual void RegisterChannelCallback(const std::string& channelName,
                                         Engine::Handle<IChatChannelCallbacks> callbacks) = 0;
    virtual void UnregisterChannelCallback(const std::string& channelName) = 0;

    virtual std::vector<std::string> GetAllChannels() const = 0;
    /// Null when unknown.
    virtual ChatChannelPtr TryGetChannel(const std::string& channelName) const = 0;
    virtual ChatUserPtr TryGetUser(std::int64_t userId) const = 0;
    /// Oldest first. For an unknown channel these give false and an empty list.
    virtual bool SafeTryGetChannelMessages(const std::string& channelName, ChatMessageList& messages) const = 0;
    virtual bool SafeTryGetChannelUsers(const std::string& channelName, ChatUserList& users) const = 0;

    /// The line enters the model when the server sends it back. The line "/who" asks who is online instead.
    virtual StompPromisesPtr Send(const std::string& channelName, const std::string& message,
                                  bool automaticMarkAsRead) = 0;
    virtual StompPromisesPtr Send(const std::string& channelName, const std::string& message,
                                  const ChatCustomGameData& customGameData, bool automaticMarkAsRead) = 0;
    virtual StompPromisesPtr MarkAsRead(const std::string& channelName) = 0;
    virtual StompPromisesPtr RequestChannelHistory(const std::string& channelName, int maxMessages,
                                                   bool onlyUsersInHistory) = 0;
    virtual StompPromisesPtr RequestUserMetadata(const std::string& channelName, std::int64_t userId) = 0;
    /// Call it each time the STOMP client has connected. OnChatConnected follows.
    virtual StompPromisesPtr Subscribe(std::int64_t playerId) = 0;
};

} // namespace Zavrinto::Core
