/*
 * Routes incoming STOMP frames to one listener per plugin, on top of the general STOMP client. The
 * constructor registers the object for its own base class's messages; a frame then comes to
 * OnStompFrameReceived, which reads the plugin header and looks up the listener. A listener that
 * has died may still have its entry in the map, but counts as absent for routing and registering.
 */
#include "zavcore/network/CoreStompSocketService.h"

#include "zavcore/network/StompConstants.h"

namespace Zavrinto::Core {

using namespace StompConstants;
using namespace CoreStompSocketConstants;

CoreStompSocketService::CoreStompSocketService(IWebsocket& websocket, ICoroutineService& coroutineService)
    : StompSocketService(websocket, coroutineService)
{
    RegisterMessageCallbacks(this);
}

bool CoreStompSocketService::Connect(std::string uri, std::optional<SocketConfiguration> socketConfiguration,
                                     std::optional<StompHeaderMap> stompHeaders)
{
    // Checked first, so a missing passcode throws before the base class opens anything.
    RequireHeader(stompHeaders, HEADER_PASSCODE);
    return StompSocketService::Connect(std::move(uri), std::move(socketConfiguration), std::move(stompHeaders));
}

bool CoreStompSocketService::RegisterPluginMessageCallback(const std::string& plugin,
                                                           Engine::Handle<IStompSocketServiceMessageCallback> listener)
{
    // The handle of a dead listener reads as null, so its plugin can be taken again and the
    // assignment below overwrites the old entry.
    if (ListenerOf(plugin))
        return false;
    _pluginListeners[plugin] = std::move(listener);
    return true;
}

bool CoreStompSocketService::UnregisterPluginMessageCallback(const std::string& plugin)
{
    // Removes by key alone, so an entry whose listener has died still gives true.
    return _pluginListeners.erase(plugin) > 0;
}

StompPromisesPtr CoreStompSocketService::SubscribeToQueue()
{
    return SendMessage(StompMessage(COMMAND_SUBSCRIBE,
                                    {{HEADER_ID, STOMP_SUBSCRIBE_CHANNEL}, {HEADER_DESTINATION, QUEUE_DESTINATION}}));
}

void CoreStompSocketService::OnStompFrameReceived(const IStompMessage& frame)
{
    const auto plugin = frame[HEADER_PLUGIN];
    if (auto* listener = plugin ? ListenerOf(*plugin) : nullptr)
        listener->OnStompFrameReceived(frame);
}

IStompSocketServiceMessageCallback* CoreStompSocketService::ListenerOf(const std::string& plugin) const
{
    const auto found = _pluginListeners.find(plugin);
    return found == _pluginListeners.end() ? nullptr : found->second.Get();
}

} // namespace Zavrinto::Core
