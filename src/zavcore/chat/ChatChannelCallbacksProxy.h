/*
 * Holds at most one listener handle for each channel name and forwards events to it. Registration
 * and removal change the map, while the Raise methods are const and only read it. ChatDirector
 * keeps a const reference to this object, so it can raise events but can't alter who listens.
 */
#pragma once

#include "zavcore/chat/IChatService.h"

#include <unordered_map>

namespace Zavrinto::Core {

/// Hands each channel's events to its one listener, if it has one. Owned by ChatService.
class ChatChannelCallbacksProxy {
public:
    void RegisterChannelCallback(const std::string& channelName, Engine::Handle<IChatChannelCallbacks> callbacks);
    // Erasing a name that isn't registered does nothing.
    void UnregisterChannelCallback(const std::string& channelName) { _channelCallbacks.erase(channelName); }
    // Drops the handles without telling the listeners; later events find nobody until a new
    // registration.
    void Dispose() { _channelCallbacks.clear(); }

    void RaiseOnChannelHistoryUpdated(const std::string& channelName, const ChatMessageList& messages) const;
    void RaiseOnUserListUpdated(const std::string& channelName, const ChatUserList& users) const;
    void RaiseOnMessageReceived(const std::string& channelName, const ChatMessagePtr& message) const;
    void RaiseOnMessageUpdated(const std::string& channelName, const ChatMessagePtr& message) const;
    void RaiseOnUserJoined(const std::string& channelName, const ChatUserPtr& user) const;
    void RaiseOnUserLeft(const std::string& channelName, const ChatUserPtr& user) const;
    /// Does nothing for an empty list.
    void RaiseOnWhoCommandReceived(const std::string& channelName, const ChatUserList& users) const;
    void RaiseOnChannelUpdated(const std::string& channelName, const ChatChannelPtr& channel) const;
    // Has to be raised before the channel is erased if the listener is still to look it up.
    void RaiseOnChannelDisposed(const std::string& channelName) const;
    void RaiseOnUserUpdated(const std::string& channelName, const ChatUserPtr& user) const;

private:
    IChatChannelCallbacks* ListenerOf(const std::string& channelName) const;

    std::unordered_map<std::string, Engine::Handle<IChatChannelCallbacks>> _channelCallbacks;
};

} // namespace Zavrinto::Core
