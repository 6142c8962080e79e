#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct GameDefinitionMessages {
    /// A whole set of design data has been parsed.
    struct GameDefinitionUpdated : Core::IMessage {};
};

} // namespace Zavrinto::Game
