#pragma once

#include "engine/container/Lifecycle.h"
#include "zavcore/network/ICoreStompSocketService.h"

namespace Zavrinto::Game {

class ProtoHandlerService;

/// Hands the server's pushes to the same handlers as its answers. The main context owns it.
class StompMessageService final : public Engine::Owner,
                                  public Engine::IInitializable,
                                  public Engine::IDisposable,
                                  public Core::IStompSocketServiceMessageCallback {
public:
    static constexpr char MessageCallbackEvents[] = "events";
    static constexpr char PushWrapperTypeSocketPush[] = "SocketPush";

    StompMessageService(Core::ICoreStompSocketService& socketClient, ProtoHandlerService& protoHandlers)
        : _socketClient(socketClient), _protoHandlers(protoHandlers)
    {}

    void Initialize() override;
    void Dispose() override;
    /// A push that cannot be read or applied is dropped silently, from its failing entry on.
    void OnStompFrameReceived(const Core::IStompMessage& frame) override;

private:
    Core::ICoreStompSocketService& _socketClient;
    ProtoHandlerService& _protoHandlers;
};

} // namespace Zavrinto::Game
