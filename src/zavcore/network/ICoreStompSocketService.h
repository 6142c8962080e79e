#pragma once

#include "zavcore/network/IStompSocketService.h"

namespace Zavrinto::Core {

/// The connection to the socket server, whose services ("plugins") share it. Connect needs a "passcode" header.
class ICoreStompSocketService : public virtual IStompSocketService {
public:
    /// False when the plugin has a listener already.
    virtual bool RegisterPluginMessageCallback(const std::string& plugin,
                                               Engine::Handle<IStompSocketServiceMessageCallback> listener) = 0;
    /// False when the plugin has no listener.
    virtual bool UnregisterPluginMessageCallback(const std::string& plugin) = 0;
    virtual StompPromisesPtr SubscribeToQueue() = 0;
};

} // namespace Zavrinto::Core
