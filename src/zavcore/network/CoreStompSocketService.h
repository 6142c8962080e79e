#pragma once

#include "zavcore/network/ICoreStompSocketService.h"
#include "zavcore/network/StompSocketService.h"

namespace Zavrinto::Core {

/// The STOMP client that the game uses. It hands each frame to the listener of the plugin that the frame names, and
/// drops the others.
class CoreStompSocketService final : public StompSocketService,
                                     public ICoreStompSocketService,
                                     public IStompSocketServiceMessageCallback {
public:
    CoreStompSocketService(IWebsocket& websocket, ICoroutineService& coroutineService);

    /// Throws InvalidOperationException without a "passcode" header.
    bool Connect(std::string uri, std::optional<SocketConfiguration> socketConfiguration,
                 std::optional<StompHeaderMap> stompHeaders) override;
    bool RegisterPluginMessageCallback(const std::string& plugin,
                                       Engine::Handle<IStompSocketServiceMessageCallback> listener) override;
    bool UnregisterPluginMessageCallback(const std::string& plugin) override;
    StompPromisesPtr SubscribeToQueue() override;
    void OnStompFrameReceived(const IStompMessage& frame) override;

private:
    IStompSocketServiceMessageCallback* ListenerOf(const std::string& plugin) const;

    std::unordered_map<std::string, Engine::Handle<IStompSocketServiceMessageCallback>> _pluginListeners;
};

} // namespace Zavrinto::Core
