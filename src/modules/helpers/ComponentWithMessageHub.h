#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Modules {

/// Base of components that use the hub. It ends their subscriptions when they are disposed or destroyed.
class ComponentWithMessageHub : public Engine::Component, public Engine::IDisposable {
public:
    void Dispose() final;

protected:
    void UnsubscribeAll();
    void OnDestroy() override;

    Engine::Inject<Core::IMessageHubService> messageHubService;
};

} // namespace Zavrinto::Modules
