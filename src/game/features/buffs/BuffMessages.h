/*
 * Messages that BuffModel publishes when its buffs change, each carrying its own copy of the buff.
 */
#pragma once

#include "game/features/buffs/BuffVO.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct BuffMessages {
    /// Added or replaced.
    struct BuffUpdatedMessage : Core::IMessage {
        BuffVO Buff;
    };

    struct BuffRemovedMessage : Core::IMessage {
        BuffVO Buff;
    };
};

} // namespace Zavrinto::Game
