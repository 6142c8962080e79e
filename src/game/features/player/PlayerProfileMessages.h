#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// Receivers read the new values from IPlayerProfileDataProvider.
struct PlayerProfileMessages {
    struct PlayerXpChangedMessage : Core::IMessage {};
    struct PlayerLevelChangedMessage : Core::IMessage {};
    /// The server has sent the dates of the last login and the registration, changed or not.
    struct PlayerActivityUpdateMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
