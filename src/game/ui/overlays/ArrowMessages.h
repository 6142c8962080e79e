#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct ArrowMessages {
    /// Asks for an arrow at the place where the task can be done.
    struct ShowQuestTaskMessage : Core::IMessage {
        const Game::QuestTaskDefinition* QuestTaskDefinition = nullptr;
    };
};

} // namespace Zavrinto::Game
