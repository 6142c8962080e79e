#pragma once

#include "game/features/resources/IdleResourceVO.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct QuestTaskMessages {
    /// A change of one resource, whether the player's or a quarter's.
    struct ResourceUpdatedMessage : Core::IMessage {
        /// Null when the change belongs to no quarter.
        const QuarterPrestigeDefinition* PrestigeDefinition = nullptr;
        /// Negative for spending.
        IdleResourceVO Change;

        bool HasQuarterDefinition() const { return PrestigeDefinition != nullptr; }
    };
};

} // namespace Zavrinto::Game
