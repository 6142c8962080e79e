/*
 * Routes chat events to listeners by channel name. ChatDirector calls a Raise method after or
 * during a model change; the method asks ListenerOf for the channel's listener and calls it
 * directly, so the listener has finished before the director goes on. An event for a channel
 * without a listener is dropped, not queued for a later registration.
 */
#include "zavcore/chat/ChatChannelCallbacksProxy.h"

namespace Zavrinto::Core {

void ChatChannelCallbacksProxy::RegisterChannelCallback(const std::string& channelName,
                                                        Engine::Handle<IChatChannelCallbacks> callbacks)
{
    // Assigning through the index means that a second registration under the same name replaces
    // the first.
    _channelCallbacks[channelName] = std::move(callbacks);
}

// Carries the messages of one history response, which can be more than the channel stores.
void ChatChannelCallbacksProxy::RaiseOnChannelHistoryUpdated(const std::string& channelName,
                                                             const ChatMessageList& messages) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnHistoryUpdated(messages);
}

// Carries the channel's whole user list, online or not, and is passed on even when that list is
// empty.
void ChatChannelCallbacksProxy::RaiseOnUserListUpdated(const std::string& channelName, const ChatUserList& users) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnUserListUpdated(users);
}

// Arrives even when the channel's storage limit is 0 and the message wasn't kept.
void ChatChannelCallbacksProxy::RaiseOnMessageReceived(const std::string& channelName,
                                                       const ChatMessagePtr& message) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnMessageReceived(message);
}

void ChatChannelCallbacksProxy::RaiseOnMessageUpdated(const std::string& channelName,
                                                      const ChatMessagePtr& message) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnMessageUpdated(message);
}

void ChatChannelCallbacksProxy::RaiseOnUserJoined(const std::string& channelName, const ChatUserPtr& user) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnUserJoined(user);
}

// By this time the user is off the channel's lists and marked as disconnected; the pointer passed
// here is what still gives the listener access.
void ChatChannelCallbacksProxy::RaiseOnUserLeft(const std::string& channelName, const ChatUserPtr& user) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnUserLeft(user);
}

// ChatDirector passes the users it has just marked online, so a reply that names only unknown ids
// ends here.
void ChatChannelCallbacksProxy::RaiseOnWhoCommandReceived(const std::string& channelName,
                                                          const ChatUserList& users) const
{
    if (auto* listener = ListenerOf(channelName); listener && !users.empty())
        listener->OnWhoCommandReceived(users);
}

void ChatChannelCallbacksProxy::RaiseOnChannelUpdated(const std::string& channelName,
                                                      const ChatChannelPtr& channel) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnChannelUpdated(channel);
}

// Leaves the registration in place; the entry goes only through UnregisterChannelCallback or
// Dispose.
void ChatChannelCallbacksProxy::RaiseOnChannelDisposed(const std::string& channelName) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnChannelDisposed(channelName);
}

void ChatChannelCallbacksProxy::RaiseOnUserUpdated(const std::string& channelName, const ChatUserPtr& user) const
{
    if (auto* listener = ListenerOf(channelName))
        listener->OnUserUpdated(user);
}

// Gives a raw pointer for immediate use by the Raise methods, which test it for null before the
// call.
IChatChannelCallbacks* ChatChannelCallbacksProxy::ListenerOf(const std::string& channelName) const
{
    const auto found = _channelCallbacks.find(channelName);
    return found == _channelCallbacks.end() ? nullptr : found->second.Get();
}

} // namespace Zavrinto::Core
