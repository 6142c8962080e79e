#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct QuestlinePanelMessages {
    /// Asks the quest panel to draw the player's eye.
    struct HighlightQuestlinePanelMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
