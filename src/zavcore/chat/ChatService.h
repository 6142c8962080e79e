/*
 * Joins the socket, the model and the listeners behind the IChatService interface. Calls go out
 * through the socket service; incoming frames enter at OnStompFrameReceived and go on to the
 * receiver, which is given the director and the proxy for chat-wide events. The director has the
 * other proxy, for the events of single channels. Subscribe starts the reception and Dispose ends
 * it.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "zavcore/chat/ChatChannelCallbacksProxy.h"
#include "zavcore/chat/ChatDirector.h"
#include "zavcore/chat/ChatServiceCallbacksProxy.h"
#include "zavcore/chat/StompChatMessageReceiver.h"
#include "zavcore/network/ICoreStompSocketService.h"

namespace Zavrinto::Core {

/// Sends the chat's requests, and feeds its frames to the model. Owned by its context.
class ChatService final : public IChatService,
                          public IStompSocketServiceMessageCallback,
                          public Engine::IDisposable,
                          public Engine::Owner {
public:
    // Keeps a reference to the socket service, which therefore has to outlive this object.
    ChatService(ICoreStompSocketService& socketService, const ChatConfiguration& configuration);

    /// The socket is connected, and the chat server has greeted the player at least once.
    bool IsConnected() const;

    ChatUserPtr GetPlayer() const override;
    void SetCallbacks(Engine::Handle<IChatServiceCallbacks> serviceCallbacks) override;
    void UnsetCallbacks() override;
    void RegisterChannelCallback(const std::string& channelName,
                                 Engine::Handle<IChatChannelCallbacks> callbacks) override;
    void UnregisterChannelCallback(const std::string& channelName) override;

    std::vector<std::string> GetAllChannels() const override;
    ChatChannelPtr TryGetChannel(const std::string& channelName) const override;
    ChatUserPtr TryGetUser(std::int64_t userId) const override;
    bool SafeTryGetChannelMessages(const std::string& channelName, ChatMessageList& messages) const override;
    bool SafeTryGetChannelUsers(const std::string& channelName, ChatUserList& users) const override;

    StompPromisesPtr Send(const std::string& channelName, const std::string& message,
                          bool automaticMarkAsRead) override;
    StompPromisesPtr Send(const std::string& channelName, const std::string& message,
                          const ChatCustomGameData& customGameData, bool automaticMarkAsRead) override;
    StompPromisesPtr MarkAsRead(const std::string& channelName) override;
    StompPromisesPtr RequestChannelHistory(const std::string& channelName, int maxMessages,
                                           bool onlyUsersInHistory) override;
    StompPromisesPtr RequestUserMetadata(const std::string& channelName, std::int64_t userId) override;
    StompPromisesPtr Subscribe(std::int64_t playerId) override;

    // Called by the socket service for the plugins registered in Subscribe; it is not meant for
    // users of the chat.
    void OnStompFrameReceived(const IStompMessage& frame) override;
    /// Empties the model and stops receiving. The listeners stay registered.
    void Dispose() override;

private:
    ICoreStompSocketService& _socketService;
    // Stays 0 until Subscribe. Requests build their destination from it, so one made earlier would
    // be addressed to player 0.
    std::int64_t _playerId = 0;
    // Members are constructed in this order, whatever the initializer list says. Each proxy stands
    // before the member that receives it, and the receiver comes last because it takes the
    // director too; destruction runs in reverse, so it goes first.
    ChatChannelCallbacksProxy _channelsCallbacksProxy;
    ChatDirector _director;
    ChatServiceCallbacksProxy _callbacksProxy;
    StompChatMessageReceiver _messageReceiver;
};

} // namespace Zavrinto::Core
