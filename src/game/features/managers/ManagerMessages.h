#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct ManagerMessages {
    /// A manager was stored in the model.
    struct ManagerUpdatedMessage : Core::IMessage {
        const ManagerDefinition* Definition = nullptr;
    };

    struct ManagerUnlockedMessage : Core::IMessage {
        const ManagerDefinition* Definition = nullptr;
    };

    /// Also from 0 to 1, on unlocking.
    struct ManagerUpgradedMessage : Core::IMessage {
        const ManagerDefinition* Definition = nullptr;
        int PreviousLevel = 0;
        int NewLevel = 0;
    };
};

} // namespace Zavrinto::Game
