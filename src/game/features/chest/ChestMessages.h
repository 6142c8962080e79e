#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct ChestMessages {
    struct ChestOpenStartedMessage : Core::IMessage {
        ChestPtr ChestVO;
    };

    /// The presentation is over, and the server is told.
    struct ChestOpenCompleteMessage : Core::IMessage {
        ChestPtr ChestVO;
    };

    /// Which chests are on offer may have changed.
    struct ChestUpdatedMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
