#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct InputRestrictionMessages {
    /// Whether fingers may move the world camera.
    struct EnableCameraInputMessage : Core::IMessage {
        bool Enabled = false;
    };
};

} // namespace Zavrinto::Game
