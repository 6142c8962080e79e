/*
 * Connects the managers feature to buffs and to the UI through the message hub, so that neither
 * the model nor the service has to know about them. Initialize subscribes two handlers, which work
 * independently of each other. An unlock publishes both messages, the update first and then the
 * unlock, while a plain update leads only to new buffs.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/managers/ManagerMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Core {
class IPortalService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IBuffService;

/// Turns a manager's level into buffs, and greets a new manager with its popup.
class ManagerListener final : public Engine::Owner, public Engine::IInitializable {
public:
    ManagerListener(Core::IMessageHubService& messageHubService, IBuffService& buffService,
                    Core::IPortalService& portalService, Core::IUiService& uiService)
        : _messageHubService(messageHubService),
          _buffService(buffService),
          _portalService(portalService),
          _uiService(uiService)
    {}

    // Until this has run, neither handler is subscribed.
    void Initialize() override;

private:
    void OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message);
    void OnManagerUnlocked(const ManagerMessages::ManagerUnlockedMessage& message);

    Core::IMessageHubService& _messageHubService;
    IBuffService& _buffService;
    Core::IPortalService& _portalService;
    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
