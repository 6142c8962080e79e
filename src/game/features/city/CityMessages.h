#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct CityMessages {
    struct CitySelectedMessage : Core::IMessage {
        /// Null when the city has not arrived yet.
        CityPtr CityVO;
    };

    /// A city was stored, or one of its quarters completed.
    struct CityUpdatedMessage : Core::IMessage {
        CityPtr CityVO;
    };
};

} // namespace Zavrinto::Game
