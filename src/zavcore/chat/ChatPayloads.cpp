/*
 * Turns the JSON bodies of chat messages into typed payloads. The APayloadReceived base parses the
 * text and, where asked, unwraps it; the derived constructors then read their fields from Payload
 * through the small helpers above them. A body that can't be parsed is logged and leaves Payload
 * an empty object, so the fields are read as though they were missing. A value that should be a
 * number but isn't one throws MalformedChatPayload out of the constructor instead.
 */
#include "zavcore/chat/ChatPayloads.h"

#include "engine/core/Strings.h"
#include "zavcore/chat/ChatConstants.h"
#include "zavcore/chat/CoreChatLoggerEnum.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Core {
namespace {

using ChatConstants::JSON_NODE_PLAYLOAD_WRAPPER;
using Json::Member;
using Json::Node;

constexpr auto Tag = CoreChatLoggerEnum::CoreChat_Chat;
constexpr std::int64_t UnknownTime = -1;

// The fallback covers only null. Other values go through their text form, and text that doesn't
// parse is an error, not a fallback.
std::int64_t ToInteger(const Node& node, std::int64_t fallback = 0)
{
    if (node.is_null())
        return fallback;
    const std::string text = Json::ValueText(node);
    const auto number = Engine::Strings::ParseNumber<std::int64_t>(text);
    if (!number)
        throw MalformedChatPayload("'" + text + "' is not a whole number.");
    return *number;
}

std::string TextOf(const Node& entry, std::string_view name)
{
    return Json::ValueText(Member(entry, name));
}

// Tests the entry first, so one that isn't an object yields an empty object instead of a member
// lookup.
Node ObjectOf(const Node& entry, std::string_view name)
{
    return entry.is_object() ? Member(entry, name) : Node::object();
}

std::string PublicName(const Node& metadata)
{
    return TextOf(metadata, "public_name");
}

/// Reads each element of an array, or each member value of an object.
template <class Entry>
std::vector<Entry> ReadEntries(const Node& list)
{
    std::vector<Entry> entries;
    // A null or single value in place of the list counts as no entries.
    if (!list.is_structured())
        return entries;
    for (const Node& element : list) {
        // Numbers go through ToInteger with its default fallback, so [3, null] gives 3 and 0.
        // Other entry types are built from the element by their own constructor.
        if constexpr (std::is_integral_v<Entry>)
            entries.push_back(ToInteger(element));
        else
            entries.emplace_back(element);
    }
    return entries;
}

// The member holds JSON written as a string, so it needs a second parse. If that fails, only the
// game data is lost; the rest of the message is still read.
std::optional<Node> ReadCustomGameData(const Node& customData)
{
    const std::string text = TextOf(customData, "customJsonDataString");
    if (text.empty())
        return std::nullopt;
    try {
        return Json::Parse(text);
    } catch (const std::invalid_argument& error) {
        CoreLogger::ErrorFormat(Tag, {}, "error while parsing custom message data with error message {0}",
                                error.what());
        return std::nullopt;
    }
}

} // namespace

// Runs before the derived members are initialised, which is why they can read Payload at once. It
// starts as an empty object and stays so on either failure below.
APayloadReceived::APayloadReceived(const std::string& body, Wrapped wrapped) : Payload(Node::object())
{
    Node document;
    try {
        document = Json::Parse(body);
    } catch (const std::invalid_argument&) {
        CoreLogger::Error(Tag, "ConnectedMessagePayload. Failed to parse json payload for message: " + body);
        return;
    }

    if (wrapped == Wrapped::No)
        Payload = std::move(document);
    else if (document.contains(JSON_NODE_PLAYLOAD_WRAPPER))
        Payload = Member(document, JSON_NODE_PLAYLOAD_WRAPPER);
    else
        CoreLogger::ErrorFormat(Tag, {},
                                "ConnectedMessagePayload. Could not find payload wrapped by '{0}' on message: {1}",
                                JSON_NODE_PLAYLOAD_WRAPPER, body);
}

// Members are initialised in the order of their declaration, so Metadata has to be declared before
// Name, which reads it. The name comes from public_name in the metadata, not from the entry
// itself.
UserPayload::UserPayload(const Node& entry, std::string_view idMember)
    : Id(ToInteger(Member(entry, idMember))), Metadata(ObjectOf(entry, "metadata")), Name(PublicName(Metadata))
{}

// The caller chooses the text member and the time used when a timestamp is null: 0 for outgoing
// messages, -1 for history. CustomData has to be declared before CustomGameData, which is read out
// of it.
ChatLinePayload::ChatLinePayload(const Node& entry, std::string_view textMember, std::int64_t defaultTime)
    : User(ToInteger(Member(entry, "user"))),
      Text(TextOf(entry, textMember)),
      Timestamp(ToInteger(Member(entry, "timestamp"), defaultTime)),
      TimestampEdited(ToInteger(Member(entry, "timestampEdited"), defaultTime)),
      CustomData(ObjectOf(entry, "customData")),
      CustomGameData(ReadCustomGameData(CustomData))
{}

ConnectedMessagePayload::ConnectedMessagePayload(const std::string& body)
    : APayloadReceived(body), UserMetadata(ObjectOf(Payload, "userMetadata")), PlayerName(PublicName(UserMetadata))
{
    // The channel names are the keys: {"lobby": {"metadata": {}}} gives one entry named lobby.
    // Anything but an object leaves the list empty.
    const Node& channels = Member(Payload, "channels");
    if (!channels.is_object())
        return;
    for (const auto& [name, entry] : channels.items())
        Channels.push_back({name, ObjectOf(entry, "metadata")});
}

// APayloadReceived has to come first in the class's list of bases, since ChatLinePayload reads the
// Payload it fills.
OutgoingMessagePayload::OutgoingMessagePayload(const std::string& body)
    : APayloadReceived(body), ChatLinePayload(Payload, "message", 0)
{}

MessageUpdatedMessagePayload::MessageUpdatedMessagePayload(const std::string& body)
    : APayloadReceived(body), Uuid(TextOf(Payload, "uuid")), Message(TextOf(Payload, "message"))
{}

GetConnectedUsersResponsePayload::GetConnectedUsersResponsePayload(const std::string& body)
    : APayloadReceived(body, Wrapped::Yes), UserIds(ReadEntries<std::int64_t>(Member(Payload, "userIds")))
{}

GetHistoryResponsePayload::MessagePayload::MessagePayload(const Node& entry)
    : ChatLinePayload(entry, "text", UnknownTime), Uuid(TextOf(entry, "uuid"))
{}

// A body that fails to parse gives no users, no messages and a LastSeen of -1.
GetHistoryResponsePayload::GetHistoryResponsePayload(const std::string& body)
    : APayloadReceived(body, Wrapped::Yes),
      Users(ReadEntries<UserPayload>(Member(Payload, "users"))),
      Messages(ReadEntries<MessagePayload>(Member(Payload, "messages"))),
      LastSeen(ToInteger(Member(Payload, "lastSeen"), UnknownTime))
{}

// The payload as a whole is the user entry, with no list around it.
GetUserMetadataResponsePayload::GetUserMetadataResponsePayload(const std::string& body)
    : APayloadReceived(body, Wrapped::Yes), User(Payload)
{}

UserJoinedPayload::UserJoinedPayload(const std::string& body)
    : APayloadReceived(body), Users(ReadEntries<UserPayload>(Member(Payload, "users")))
{}

UserLeftPayload::UserLeftPayload(const std::string& body)
    : APayloadReceived(body), UserIds(ReadEntries<std::int64_t>(Member(Payload, "userIds")))
{}

UserMetadataUpdatedMessagePayload::UserMetadataUpdatedMessagePayload(const std::string& body)
    : APayloadReceived(body), Metadata(ObjectOf(Payload, "metadata"))
{}

// The id sits under "user", beside the metadata: {"user": 7, "metadata": {"public_name": "Fox"}}
// gives id 7 and the name Fox.
OtherUserMetadataUpdatedMessagePayload::OtherUserMetadataUpdatedMessagePayload(const std::string& body)
    : APayloadReceived(body), User(Payload, "user")
{}

ChannelMetadataUpdatedMessagePayload::ChannelMetadataUpdatedMessagePayload(const std::string& body)
    : APayloadReceived(body), Metadata(ObjectOf(Payload, "metadata"))
{}

JoinedChannelPayload::JoinedChannelPayload(const std::string& body)
    : APayloadReceived(body), ChannelMetadata(ObjectOf(Payload, "channelMetadata"))
{}

} // namespace Zavrinto::Core
