#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct QuestlineMessages {
    /// The task's progression was stored, changed or not.
    struct QuestTaskUpdatedMessage : Core::IMessage {
        const Game::QuestTaskDefinition* QuestTaskDefinition = nullptr;
    };

    struct QuestlineCompletedMessage : Core::IMessage {
        const Game::QuestlineDefinition* QuestlineDefinition = nullptr;
    };

    /// Asks for the task's toast. Nothing publishes it at present.
    struct QuestTaskCompletedMessage : Core::IMessage {
        const QuestTaskDefinition* QuestlineTask = nullptr;
    };
};

} // namespace Zavrinto::Game
