/*
 * Signals without data; PlayerLevelUpAction publishes LevelUpStarted after the model has changed.
 */
#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct PlayerInfoMessages {
    struct LevelUpStarted : Core::IMessage {};
    struct LevelUpEnded : Core::IMessage {};
};

} // namespace Zavrinto::Game
