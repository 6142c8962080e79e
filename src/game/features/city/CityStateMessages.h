#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct CityStateMessages {
    /// Asks to leave the city map for a quarter.
    struct EnterQuarterStateMessage : Core::IMessage {
        QuarterPtr QuarterVO;
    };

    struct CityLoadingComplete : Core::IMessage {};
};

} // namespace Zavrinto::Game
