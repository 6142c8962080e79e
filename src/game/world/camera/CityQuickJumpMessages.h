/*
 * Requests sent over the message hub to ask whether the view may jump and to make it jump to a
 * quarter or quest task. Those with a callback get a bool back. Definitions travel as raw
 * pointers, so they must outlive the handling of the message.
 */
#pragma once

#include "engine/core/Callback.h"
#include "game/design/DesignFwd.h"
#include "zavcore/message_hub/IMessage.h"
#include <vector>

namespace Zavrinto::Game {

struct CityQuickJumpMessages {
    struct AreQuickJumpsEnabledMessage : Core::IMessage {
        Engine::Callback<bool> SuccessCallback;
    };

    struct ShowQuestTaskInJournal : Core::IMessage {
        const QuestTaskDefinition* QuestTask = nullptr;
    };

    struct ShowUpgradableQuarterMessage : Core::IMessage {
        const Game::QuarterDefinition* QuarterDefinition = nullptr;
        Engine::Callback<bool> SuccessCallback;
    };

    struct ShowQuarterMessage : Core::IMessage {
        const Game::QuarterDefinition* QuarterDefinition = nullptr;
        Engine::Callback<bool> SuccessCallback;
    };

    /// Asks for a tour. It is dropped while another one runs.
    struct ShowQuartersSequenceMessage : Core::IMessage {
        // Visited in this order; null entries are skipped.
        std::vector<const QuarterDefinition*> Quarters;
    };
};

} // namespace Zavrinto::Game
