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

    /// The task's goal has been reached, so it can be collected. Once per task, after its QuestTaskUpdatedMessage.
    struct QuestTaskCompletedMessage : Core::IMessage {
        const QuestTaskDefinition* QuestlineTask = nullptr;
    };
};

} // namespace Zavrinto::Game
