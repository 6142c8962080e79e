/*
 * Forwards each chat-wide event straight to the listener, in the caller's own call, and drops it
 * when there is none; a listener registered later does not get the events it missed.
 */
#include "zavcore/chat/ChatServiceCallbacksProxy.h"

namespace Zavrinto::Core {

void ChatServiceCallbacksProxy::RaiseOnConnected(const std::vector<std::string>& channels) const
{
    if (_listener)
        _listener->OnChatConnected(channels);
}

void ChatServiceCallbacksProxy::RaiseOnPlayerUpdated(const ChatUserPtr& player) const
{
    if (_listener)
        _listener->OnPlayerUpdated(player);
}

void ChatServiceCallbacksProxy::RaiseOnChannelJoined(const std::string& channel) const
{
    if (_listener)
        _listener->OnChannelJoined(channel);
}

void ChatServiceCallbacksProxy::RaiseOnChannelLeft(const std::string& channel) const
{
    if (_listener)
        _listener->OnChannelLeft(channel);
}

} // namespace Zavrinto::Core
