#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// Requests to the bottom bar to open one of its tabs.
struct InterfaceMessages {
    struct OpenLootboxShopMessage : Core::IMessage {};

    struct OpenManagersMessage : Core::IMessage {
        const ManagerDefinition* ManagerToBeFocused = nullptr;
    };
};

} // namespace Zavrinto::Game
