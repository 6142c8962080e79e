/*
 * Builds the STOMP frames that carry the chat's requests. Each payload struct is described to
 * Boost, so that one shared template constructor can turn it into a JSON body and put the routing
 * headers around it. The request classes choose the plugin, the method and the payload type, and
 * those other than StompMessageSend then add a fixed correlation header. Nothing is sent here;
 * ChatService hands the finished frame to the socket.
 */
#include "zavcore/chat/ChatRequests.h"

#include "zavcore/chat/ChatConstants.h"
#include "zavcore/chat/CoreChatLoggerEnum.h"
#include "zavcore/json/JsonRecord.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/network/StompConstants.h"

namespace Zavrinto::Core {

using namespace ChatConstants;
using namespace CoreStompSocketConstants;
using namespace StompConstants;

// A field added to a payload must be listed here too, as reflection sees only the described
// members.
BOOST_DESCRIBE_STRUCT(EmptyPayload, (), ())
BOOST_DESCRIBE_STRUCT(CustomData, (), (customJsonDataString))
BOOST_DESCRIBE_STRUCT(IncomingMessagePayload, (), (message, customData))
BOOST_DESCRIBE_STRUCT(GetHistoryRequestPayload, (), (maxMessages, maxAge, onlyUsersInHistory))
BOOST_DESCRIBE_STRUCT(GetUserMetadataPayload, (), (channel, userId))

CustomData CustomData::From(const ChatCustomGameData& pairs)
{
    // Starts as an object because a default node is null, and having no pairs must still give an
    // object.
    Json::Node object = Json::Node::object();
    for (const auto& [key, value] : pairs)
        object[key] = value;
    // The text becomes a string member of the payload, so the body holds JSON within JSON, with
    // the inner quotes escaped.
    return {Json::ToText(object)};
}

template <class T>
AStompChatMessageRequest<T>::AStompChatMessageRequest(const char* plugin, const char* method, const std::string& topic,
                                                      std::int64_t playerId, const T& payload)
    : StompMessage(COMMAND_SEND)
{
    try {
        // dump throws on text that is not valid UTF-8, which a typed message can bring in.
        SetBody(Json::ToNode(payload).dump());
    } catch (const Json::Node::exception&) {
        CoreLogger::Error(CoreChatLoggerEnum::CoreChat_Chat,
                          std::string("JSON Parser Error when trying to build the message payload for method ") +
                              method);
        return;
    }
    SetHeader(HEADER_DESTINATION, QUEUE_DESTINATION + std::to_string(playerId));
    SetHeader(HEADER_TOPIC, topic);
    SetHeader(HEADER_PLUGIN, plugin);
    SetHeader(HEADER_PLUGIN_METHOD, method);
    // Counts bytes, not characters, so "é" in UTF-8 adds 2. It can only be set once the body is in
    // place.
    SetHeader(HEADER_CONTENT_LENGTH, std::to_string(Body().size()));
}

template <class T>
void AStompChatMessageRequest<T>::SetEmptyCorrelation()
{
    SetHeader(HEADER_CORRELATION, EMPTY_COORELATION_VALUE);
}

StompMessageSend::StompMessageSend(const std::string& topic, std::int64_t playerId,
                                   const IncomingMessagePayload& payload)
    : AStompChatMessageRequest(PLUGIN_CHAT, METHOD_SEND_MESSAGE, topic, playerId, payload)
{}

StompMessageWho::StompMessageWho(const std::string& topic, std::int64_t playerId)
    : AStompChatMessageRequest(PLUGIN_CHAT, METHOD_COMMAND_WHO, topic, playerId, {})
{
    SetEmptyCorrelation();
}

StompMessageUpdate::StompMessageUpdate(const std::string& topic, std::int64_t playerId)
    : AStompChatMessageRequest(PLUGIN_MARK_AS_READ, METHOD_UPDATE_MESSAGE, topic, playerId, {})
{
    SetEmptyCorrelation();
}

StompMessageGetHistory::StompMessageGetHistory(const std::string& topic, std::int64_t playerId,
                                               const GetHistoryRequestPayload& payload)
    : AStompChatMessageRequest(PLUGIN_CHAT_RPC, METHOD_GET_HISTORY, topic, playerId, payload)
{
    SetEmptyCorrelation();
}

StompMessageGetUserMetadata::StompMessageGetUserMetadata(const std::string& topic, std::int64_t playerId,
                                                         const GetUserMetadataPayload& payload)
    : AStompChatMessageRequest(PLUGIN_CHAT_RPC, METHOD_GET_USER_METADATA, topic, playerId, payload)
{
    SetEmptyCorrelation();
}

} // namespace Zavrinto::Core
