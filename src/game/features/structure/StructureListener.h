/*
 * Declares the listener that links structure messages to the buff service and the info popup. It
 * holds no structure state of its own, since each message brings what its handler needs.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/structure/StructureMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Core {
class IPortalService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IBuffService;

/// Turns a new structure into buffs, and shows a tapped one's info.
class StructureListener final : public Engine::Owner, public Engine::IInitializable {
public:
    // Does not subscribe yet, so messages published before Initialize do not reach it.
    StructureListener(Core::IMessageHubService& messageHubService, IBuffService& buffService,
                      Core::IPortalService& portalService, Core::IUiService& uiService)
        : _messageHubService(messageHubService),
          _buffService(buffService),
          _portalService(portalService),
          _uiService(uiService)
    {}

    // Should run once per listener, as each run subscribes both handlers.
    void Initialize() override;

private:
    void OnStructureUpdated(const StructureMessages::StructureUpdatedMessage& message);
    void OnStructureTapped(const StructureMessages::StructureTappedMessage& message);

    Core::IMessageHubService& _messageHubService;
    // Kept by reference like the other services, all of which must outlive the listener.
    IBuffService& _buffService;
    Core::IPortalService& _portalService;
    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
