#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// Asks to block the player's input, or ends such a request. Requests are counted per type: pair every show with a
/// hide.
struct ShowInteractionBlockerMessage : Core::IMessage {
    enum class BlockerType {
        Loading = 0, ///< shows a spinner after a moment
        Invisible = 1
    };

    bool Show = false;
    BlockerType Type = BlockerType::Loading;
};

} // namespace Zavrinto::Game
