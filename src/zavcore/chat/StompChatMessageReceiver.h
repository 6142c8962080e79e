#pragma once

#include "zavcore/chat/ChatPayloads.h"

namespace Zavrinto::Core {

class ChatDirector;
class ChatServiceCallbacksProxy;
class IChatService;
class IStompMessage;

/// Reads the chat's frames, and hands each to the director. A line whose author the channel does not know waits until
/// the server has described them. Owned by ChatService.
class StompChatMessageReceiver {
public:
    StompChatMessageReceiver(IChatService& chatService, ChatDirector& director,
                             const ChatServiceCallbacksProxy& callbacksProxy);

    bool WasConnectedReceived() const { return _wasConnectedReceived; }
    /// A malformed frame is logged and dropped; one with an unknown method is ignored.
    void ParseMessage(const IStompMessage& frame);
    void Dispose();

private:
    struct OutgoingMessageHolder {
        std::string Uuid;
        std::string ChannelName;
        OutgoingMessagePayload Payload;
    };

    void Dispatch(const std::string& method, const std::string& channel, const IStompMessage& frame);
    void HandleConnected(const ConnectedMessagePayload& payload);
    void HandleSend(OutgoingMessageHolder message);
    void HandleUserMetadata(const std::string& channel, const GetUserMetadataResponsePayload& payload);
    void HandleUserLeft(const std::string& channel, const UserLeftPayload& payload);
    void HandlePlayerUpdated(const UserMetadataUpdatedMessagePayload& payload);
    void HandleJoinedChannel(const std::string& channel, const JoinedChannelPayload& payload);

    IChatService& _chatService;
    ChatDirector& _director;
    const ChatServiceCallbacksProxy& _callbacksProxy;
    std::vector<OutgoingMessageHolder> _waitUserMetadataResponseToForwardingSend;
    bool _wasConnectedReceived = false;
};

} // namespace Zavrinto::Core
