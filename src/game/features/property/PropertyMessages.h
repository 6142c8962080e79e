/*
 * Messages that tell the rest of the game about a property's unlocking, purchase and later
 * changes.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct PropertyMessages {
    /// It can now be bought.
    struct PropertyUnlockedMessage : Core::IMessage {
        const Game::PropertyDefinition* PropertyDefinition = nullptr;
    };

    // A PropertyUpdatedMessage for the same property follows it.
    struct PropertyBuildMessage : Core::IMessage {
        PropertyPtr PropertyVO;
    };

    struct PropertyUpdatedMessage : Core::IMessage {
        PropertyPtr PropertyVO;
    };
};

} // namespace Zavrinto::Game
