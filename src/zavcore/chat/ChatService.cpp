/*
 * Turns the chat's public calls into STOMP frames, and passes the frames that come back to the
 * receiver, which works with the director's model. Subscribe has to come before any request, since
 * it sets the player id that the frames are addressed with and registers for the plugins whose
 * frames reach OnStompFrameReceived. Queries are answered from the director without any traffic,
 * and listeners are kept by the two proxies.
 */
#include "zavcore/chat/ChatService.h"

#include "engine/core/Strings.h"
#include "zavcore/chat/ChatConstants.h"
#include "zavcore/chat/ChatRequests.h"
#include "zavcore/chat/CoreChatLoggerEnum.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/network/StompConstants.h"

namespace Zavrinto::Core {

using namespace ChatConstants;
using namespace Engine;

ChatService::ChatService(ICoreStompSocketService& socketService, const ChatConfiguration& configuration)
    : _socketService(socketService),
      _director(_channelsCallbacksProxy, configuration),
      _messageReceiver(*this, _director, _callbacksProxy)
{}

bool ChatService::IsConnected() const
{
    return _socketService.IsConnected() && _messageReceiver.WasConnectedReceived();
}

ChatUserPtr ChatService::GetPlayer() const
{
    // The check only logs; the director's answer is returned either way, so a caller must not take
    // the result as proof of a connection.
    if (!IsConnected())
        CoreLogger::Error(CoreChatLoggerEnum::CoreChat_Chat, "You cannot retrieve the Player before Initialization");
    return _director.Player();
}

void ChatService::SetCallbacks(Handle<IChatServiceCallbacks> serviceCallbacks)
{
    _callbacksProxy.RegisterCallbacks(std::move(serviceCallbacks));
}

void ChatService::UnsetCallbacks()
{
    _callbacksProxy.UnregisterCallbacks();
}

void ChatService::RegisterChannelCallback(const std::string& channelName, Handle<IChatChannelCallbacks> callbacks)
{
    _channelsCallbacksProxy.RegisterChannelCallback(channelName, std::move(callbacks));
}

void ChatService::UnregisterChannelCallback(const std::string& channelName)
{
    _channelsCallbacksProxy.UnregisterChannelCallback(channelName);
}

std::vector<std::string> ChatService::GetAllChannels() const
{
    return _director.GetAllChannelsNames();
}

ChatChannelPtr ChatService::TryGetChannel(const std::string& channelName) const
{
    return _director.TryGetChannel(channelName);
}

ChatUserPtr ChatService::TryGetUser(std::int64_t userId) const
{
    return _director.TryGetUser(userId);
}

bool ChatService::SafeTryGetChannelMessages(const std::string& channelName, ChatMessageList& messages) const
{
    return _director.SafeTryGetChannelMessages(channelName, messages);
}

bool ChatService::SafeTryGetChannelUsers(const std::string& channelName, ChatUserList& users) const
{
    return _director.SafeTryGetChannelUsers(channelName, users);
}

StompPromisesPtr ChatService::Send(const std::string& channelName, const std::string& message, bool automaticMarkAsRead)
{
    return Send(channelName, message, {}, automaticMarkAsRead);
}

StompPromisesPtr ChatService::Send(const std::string& channelName, const std::string& message,
                                   const ChatCustomGameData& customGameData, bool automaticMarkAsRead)
{
    // Trimming and ignoring case serve the comparison alone, so " /WHO " counts as the command
    // while an ordinary line goes out with its spaces. For the command, the custom data and
    // automaticMarkAsRead are not used.
    if (Strings::EqualsIgnoreCase(Strings::Trim(message), MESSAGE_COMMAND_WHO))
        return _socketService.SendMessage(StompMessageWho(channelName, _playerId));

    const IncomingMessagePayload line{message, CustomData::From(customGameData)};
    StompPromisesPtr promises = _socketService.SendMessage(StompMessageSend(channelName, _playerId, line));
    // Waits for the send to succeed, so a line that failed does not mark the channel as read. The
    // lambda holds its own copy of the name, as the caller's string may be gone by then.
    if (automaticMarkAsRead)
        promises->OnSuccess({this, [this, channelName] { MarkAsRead(channelName); }});
    return promises;
}

StompPromisesPtr ChatService::MarkAsRead(const std::string& channelName)
{
    // The model changes at once, without waiting for the outcome of the frame.
    _director.UpdateChannelLastSeen(channelName);
    return _socketService.SendMessage(StompMessageUpdate(channelName, _playerId));
}

StompPromisesPtr ChatService::RequestChannelHistory(const std::string& channelName, int maxMessages,
                                                    bool onlyUsersInHistory)
{
    // maxAge is not offered to callers and keeps its default: a call with 50 and true sends
    // maxMessages 50, maxAge 0 and onlyUsersInHistory true.
    const GetHistoryRequestPayload request{.maxMessages = maxMessages, .onlyUsersInHistory = onlyUsersInHistory};
    return _socketService.SendMessage(StompMessageGetHistory(channelName, _playerId, request));
}

StompPromisesPtr ChatService::RequestUserMetadata(const std::string& channelName, std::int64_t userId)
{
    // The channel travels twice, as the topic header and inside the body.
    return _socketService.SendMessage(StompMessageGetUserMetadata(channelName, _playerId, {channelName, userId}));
}

StompPromisesPtr ChatService::Subscribe(std::int64_t playerId)
{
    // Runs again after each reconnection, so every step here has to bear repeating. The callbacks
    // are registered before the queue is subscribed to, so that the first frames already find
    // their receiver.
    _playerId = playerId;
    _director.RegisterPlayer(playerId);
    _socketService.RegisterPluginMessageCallback(PLUGIN_CHAT, this);
    _socketService.RegisterPluginMessageCallback(PLUGIN_CHAT_RPC, this);
    return _socketService.SubscribeToQueue();
}

void ChatService::OnStompFrameReceived(const IStompMessage& frame)
{
    // Frames of other commands, and those without a body to parse, are dropped without a log
    // entry.
    if (frame.Command() == StompConstants::COMMAND_MESSAGE && !frame.Body().empty())
        _messageReceiver.ParseMessage(frame);
}

void ChatService::Dispose()
{
    _messageReceiver.Dispose();
    _director.Dispose();
    // These must match the plugins registered in Subscribe; one added there has to be removed here
    // as well.
    _socketService.UnregisterPluginMessageCallback(PLUGIN_CHAT);
    _socketService.UnregisterPluginMessageCallback(PLUGIN_CHAT_RPC);
}

} // namespace Zavrinto::Core
