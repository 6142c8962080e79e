#pragma once

#include "zavcore/chat/IChatService.h"
#include "zavcore/network/StompMessage.h"

namespace Zavrinto::Core {

// The bodies of the requests, with their fields named as their JSON members.

struct EmptyPayload {};

struct CustomData {
    /// Each pair becomes a member whose value is a string.
    static CustomData From(const ChatCustomGameData& pairs);

    std::string customJsonDataString = "{}";
};

/// Named from the server's side: a line that it receives.
struct IncomingMessagePayload {
    std::string message;
    CustomData customData;
};

struct GetHistoryRequestPayload {
    int maxMessages = 0;
    std::int64_t maxAge = 0;
    bool onlyUsersInHistory = false;
};

struct GetUserMetadataPayload {
    std::string channel;
    std::int64_t userId = 0;
};

/// A SEND frame to the player's queue. The request classes add nothing but a constructor, so each may be passed on as
/// a plain StompMessage. When the body cannot be written, that is logged and the frame has only its command.
template <class T>
class AStompChatMessageRequest : public StompMessage {
protected:
    AStompChatMessageRequest(const char* plugin, const char* method, const std::string& topic, std::int64_t playerId,
                             const T& payload);

    void SetEmptyCorrelation();
};

/// A line for a channel.
struct StompMessageSend final : AStompChatMessageRequest<IncomingMessagePayload> {
    StompMessageSend(const std::string& topic, std::int64_t playerId, const IncomingMessagePayload& payload);
};

/// Asks who is online.
struct StompMessageWho final : AStompChatMessageRequest<EmptyPayload> {
    StompMessageWho(const std::string& topic, std::int64_t playerId);
};

/// Marks a channel as read.
struct StompMessageUpdate final : AStompChatMessageRequest<EmptyPayload> {
    StompMessageUpdate(const std::string& topic, std::int64_t playerId);
};

struct StompMessageGetHistory final : AStompChatMessageRequest<GetHistoryRequestPayload> {
    StompMessageGetHistory(const std::string& topic, std::int64_t playerId, const GetHistoryRequestPayload& payload);
};

struct StompMessageGetUserMetadata final : AStompChatMessageRequest<GetUserMetadataPayload> {
    StompMessageGetUserMetadata(const std::string& topic, std::int64_t playerId, const GetUserMetadataPayload& payload);
};

} // namespace Zavrinto::Core
