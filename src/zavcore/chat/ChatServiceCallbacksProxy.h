#pragma once

#include "zavcore/chat/IChatService.h"

namespace Zavrinto::Core {

/// Hands the chat's own events to its one listener, if it has one. Owned by ChatService.
class ChatServiceCallbacksProxy {
public:
    void RegisterCallbacks(Engine::Handle<IChatServiceCallbacks> listener) { _listener = std::move(listener); }
    void UnregisterCallbacks() { _listener = nullptr; }
    void Dispose() { UnregisterCallbacks(); }

    void RaiseOnConnected(const std::vector<std::string>& channels) const;
    void RaiseOnPlayerUpdated(const ChatUserPtr& player) const;
    void RaiseOnChannelJoined(const std::string& channel) const;
    void RaiseOnChannelLeft(const std::string& channel) const;

private:
    Engine::Handle<IChatServiceCallbacks> _listener;
};

} // namespace Zavrinto::Core
