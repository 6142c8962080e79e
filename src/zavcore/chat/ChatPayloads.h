#pragma once

#include "zavcore/json/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Zavrinto::Core {

/// An id or a time in a received body is not a whole number.
struct MalformedChatPayload : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Base of the bodies that the chat server sends. One that cannot be read is logged, and leaves every field at its
/// default. Metadata that is absent is a null node. The constructors throw MalformedChatPayload.
struct APayloadReceived {
    /// Everything that was read; an empty object when nothing could be.
    Json::Node Payload;

protected:
    enum class Wrapped { No, Yes };

    explicit APayloadReceived(const std::string& body, Wrapped wrapped = Wrapped::No);
};

/// A user, inside another payload.
struct UserPayload {
    explicit UserPayload(const Json::Node& entry, std::string_view idMember = "id");

    std::int64_t Id;
    Json::Node Metadata;
    std::string Name;
};

/// What a pushed message and a history entry have in common.
struct ChatLinePayload {
    ChatLinePayload(const Json::Node& entry, std::string_view textMember, std::int64_t defaultTime);

    std::int64_t User;
    std::string Text;
    std::int64_t Timestamp;
    std::int64_t TimestampEdited;
    Json::Node CustomData;
    std::optional<Json::Node> CustomGameData;
};

struct ChannelsEntryPayload {
    std::string Name;
    Json::Node Metadata;
};

struct ConnectedMessagePayload : APayloadReceived {
    explicit ConnectedMessagePayload(const std::string& body);

    Json::Node UserMetadata;
    std::string PlayerName;
    std::vector<ChannelsEntryPayload> Channels;
};

/// Named from the server's side: a line that it pushes.
struct OutgoingMessagePayload : APayloadReceived, ChatLinePayload {
    explicit OutgoingMessagePayload(const std::string& body);
};

struct MessageUpdatedMessagePayload : APayloadReceived {
    explicit MessageUpdatedMessagePayload(const std::string& body);

    std::string Uuid;
    std::string Message;
};

struct GetConnectedUsersResponsePayload : APayloadReceived {
    explicit GetConnectedUsersResponsePayload(const std::string& body);

    std::vector<std::int64_t> UserIds;
};

struct GetHistoryResponsePayload : APayloadReceived {
    struct MessagePayload : ChatLinePayload {
        explicit MessagePayload(const Json::Node& entry);

        std::string Uuid;
    };

    explicit GetHistoryResponsePayload(const std::string& body);

    std::vector<UserPayload> Users;
    std::vector<MessagePayload> Messages;
    std::int64_t LastSeen;
};

struct GetUserMetadataResponsePayload : APayloadReceived {
    explicit GetUserMetadataResponsePayload(const std::string& body);

    UserPayload User;
};

struct UserJoinedPayload : APayloadReceived {
    explicit UserJoinedPayload(const std::string& body);

    std::vector<UserPayload> Users;
};

struct UserLeftPayload : APayloadReceived {
    explicit UserLeftPayload(const std::string& body);

    std::vector<std::int64_t> UserIds;
};

/// The player's own.
struct UserMetadataUpdatedMessagePayload : APayloadReceived {
    explicit UserMetadataUpdatedMessagePayload(const std::string& body);

    Json::Node Metadata;
};

struct OtherUserMetadataUpdatedMessagePayload : APayloadReceived {
    explicit OtherUserMetadataUpdatedMessagePayload(const std::string& body);

    UserPayload User;
};

struct ChannelMetadataUpdatedMessagePayload : APayloadReceived {
    explicit ChannelMetadataUpdatedMessagePayload(const std::string& body);

    Json::Node Metadata;
};

struct JoinedChannelPayload : APayloadReceived {
    explicit JoinedChannelPayload(const std::string& body);

    Json::Node ChannelMetadata;
};

} // namespace Zavrinto::Core
