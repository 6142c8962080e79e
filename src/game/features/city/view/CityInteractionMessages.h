#pragma once

#include "engine/core/Handle.h"
#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

class PropertyView;
class QuarterView;

/// The player's touches on the city map.
struct CityInteractionMessages {
    struct TouchDownQuarterMessage : Core::IMessage {
        Engine::Handle<Game::QuarterView> QuarterView;
    };

    struct TouchUpQuarterMessage : Core::IMessage {
        Engine::Handle<Game::QuarterView> QuarterView;
    };

    struct TapQuarterMessage : Core::IMessage {
        /// Null for a quarter that the player doesn't own.
        QuarterPtr QuarterVO;
        const Game::QuarterDefinition* QuarterDefinition = nullptr;
    };

    struct TapPropertyMessage : Core::IMessage {
        Engine::Handle<Game::PropertyView> PropertyView;
    };
};

} // namespace Zavrinto::Game
