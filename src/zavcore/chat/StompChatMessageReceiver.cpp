/*
 * Turns each incoming chat frame into calls on the director and, for some methods, events for
 * listeners. ParseMessage checks the headers, Dispatch picks a branch by method and parses the
 * body, and the handlers update the director before they raise an event, because the events are
 * filled from the director. A chat line whose author the director cannot find in the channel is
 * parked in a list while the author's metadata is requested, and HandleUserMetadata delivers it
 * when the answer comes. Dispose empties that list and clears the connected flag.
 */
#include "zavcore/chat/StompChatMessageReceiver.h"

#include "zavcore/chat/ChatConstants.h"
#include "zavcore/chat/ChatDirector.h"
#include "zavcore/chat/ChatServiceCallbacksProxy.h"
#include "zavcore/chat/CoreChatLoggerEnum.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/network/StompConstants.h"
#include "zavcore/network/StompMessage.h"

namespace Zavrinto::Core {

using namespace ChatConstants;
using namespace CoreStompSocketConstants;

constexpr auto Tag = CoreChatLoggerEnum::CoreChat_Chat;

StompChatMessageReceiver::StompChatMessageReceiver(IChatService& chatService, ChatDirector& director,
                                                   const ChatServiceCallbacksProxy& callbacksProxy)
    : _chatService(chatService), _director(director), _callbacksProxy(callbacksProxy)
{}

void StompChatMessageReceiver::ParseMessage(const IStompMessage& frame)
{
    const auto method = frame[HEADER_PLUGIN_METHOD];
    if (!method) {
        CoreLogger::Error(Tag, "ParseMessageCommand. No method header found in " + frame.ToString());
        return;
    }
    const auto channel = frame[HEADER_TOPIC];
    // Only the connected frame may come without a topic. It then goes on with an empty channel
    // name, which HandleConnected never receives.
    if (!channel && method != METHOD_CONNECTED) {
        CoreLogger::Error(Tag, "Channel Name not found when processing incoming message: " + frame.ToString());
        return;
    }

    // Payloads are parsed from the body as call arguments, so a malformed one throws before its
    // handler or the director has run, and the frame changes nothing.
    try {
        Dispatch(*method, channel.value_or(""), frame);
    } catch (const MalformedChatPayload& error) {
        CoreLogger::ErrorFormat(Tag, {}, "Dropped a malformed '{0}' chat frame: {1}", *method, error.what());
    }
}

void StompChatMessageReceiver::Dispose()
{
    // Lines still waiting for their author are dropped undelivered.
    _waitUserMetadataResponseToForwardingSend.clear();
    _wasConnectedReceived = false;
}

void StompChatMessageReceiver::Dispatch(const std::string& method, const std::string& channel,
                                        const IStompMessage& frame)
{
    // The branches that call a handler of this class do more than pass the payload on: they raise
    // events, or deal with waiting lines. The others go straight to the director.
    const std::string& body = frame.Body();
    if (method == METHOD_CONNECTED)
        HandleConnected(ConnectedMessagePayload(body));
    else if (method == METHOD_SEND_MESSAGE)
        HandleSend({frame[HEADER_UUID].value_or(""), channel, OutgoingMessagePayload(body)});
    else if (method == METHOD_GET_USER_METADATA)
        HandleUserMetadata(channel, GetUserMetadataResponsePayload(body));
    else if (method == METHOD_UPDATE_MESSAGE)
        _director.HandleUpdateMessageResponse(channel, MessageUpdatedMessagePayload(body));
    else if (method == METHOD_COMMAND_WHO)
        _director.HandleWhoCommandResponse(channel, GetConnectedUsersResponsePayload(body));
    else if (method == METHOD_GET_HISTORY)
        _director.HandleGetHistoryResponse(channel, GetHistoryResponsePayload(body));
    else if (method == METHOD_USER_JOINED)
        _director.HandleUserJoinedResponse(channel, UserJoinedPayload(body));
    else if (method == METHOD_USER_LEFT)
        HandleUserLeft(channel, UserLeftPayload(body));
    else if (method == METHOD_UPDATE_USER)
        HandlePlayerUpdated(UserMetadataUpdatedMessagePayload(body));
    else if (method == METHOD_UPDATE_OTHER_USER)
        _director.HandleUpdateOtherUserResponse(channel, OtherUserMetadataUpdatedMessagePayload(body));
    else if (method == METHOD_UPDATE_CHANNEL_METADATA)
        _director.HandleUpdateChannelResponse(channel, ChannelMetadataUpdatedMessagePayload(body));
    else if (method == METHOD_JOINED_CHANNEL)
        HandleJoinedChannel(channel, JoinedChannelPayload(body));
}

void StompChatMessageReceiver::HandleConnected(const ConnectedMessagePayload& payload)
{
    // Set before the listeners run, so one that asks WasConnectedReceived during the event gets
    // true.
    _wasConnectedReceived = true;
    _director.HandleConnectedResponse(payload);
    _callbacksProxy.RaiseOnConnected(_director.GetAllChannelsNames());
    _callbacksProxy.RaiseOnPlayerUpdated(_director.Player());
}

void StompChatMessageReceiver::HandleSend(OutgoingMessageHolder message)
{
    if (_director.TryGetChannelUser(message.ChannelName, message.Payload.User)) {
        _director.HandleSendMessageResponse(message.ChannelName, message.Uuid, message.Payload);
        return;
    }
    // The request must come before the move below, which takes the channel name and payload out of
    // the message. Each parked line sends its own request, so two lines from one unknown author
    // ask twice, and the first answer releases both.
    _chatService.RequestUserMetadata(message.ChannelName, message.Payload.User);
    _waitUserMetadataResponseToForwardingSend.push_back(std::move(message));
}

void StompChatMessageReceiver::HandleUserMetadata(const std::string& channel,
                                                  const GetUserMetadataResponsePayload& payload)
{
    const std::int64_t userId = _director.HandleGetUserMetadataResponse(channel, payload.User)->Id();
    const auto isByUser = [userId](const OutgoingMessageHolder& held) { return held.Payload.User == userId; };

    // Newest first, and off the list before any listener runs.
    auto& waiting = _waitUserMetadataResponseToForwardingSend;
    // With lines A by user 7, B by user 9 and C by user 7 waiting, an answer for user 7 releases C
    // and then A, and leaves B in the list.
    std::vector<OutgoingMessageHolder> released;
    std::copy_if(waiting.rbegin(), waiting.rend(), std::back_inserter(released), isByUser);
    std::erase_if(waiting, isByUser);
    // The loop walks a local list, so a listener that leads back to HandleSend or Dispose can
    // change the waiting list without disturbing it.
    for (const OutgoingMessageHolder& message : released)
        _director.HandleSendMessageResponse(message.ChannelName, message.Uuid, message.Payload);
}

void StompChatMessageReceiver::HandleUserLeft(const std::string& channel, const UserLeftPayload& payload)
{
    // Another user's departure ends here. Only when the player has left, and the director still
    // has the channel, is it removed, and then announced.
    const bool playerLeft = _director.HandleUserLeftResponse(channel, payload);
    if (!playerLeft || !_director.HasChannel(channel))
        return;
    _director.RemoveChannel(channel);
    _callbacksProxy.RaiseOnChannelLeft(channel);
}

void StompChatMessageReceiver::HandlePlayerUpdated(const UserMetadataUpdatedMessagePayload& payload)
{
    // The director takes the update first, as the event carries the player read back from it.
    _director.HandleUpdateUserResponse(payload);
    _callbacksProxy.RaiseOnPlayerUpdated(_director.Player());
}

void StompChatMessageReceiver::HandleJoinedChannel(const std::string& channel, const JoinedChannelPayload& payload)
{
    _director.HandleJoinedChannelResponse(channel, payload);
    _callbacksProxy.RaiseOnChannelJoined(channel);
}

} // namespace Zavrinto::Core
