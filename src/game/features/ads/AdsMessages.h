#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct AdsMessages {
    /// The reward has been granted.
    struct AdWatchedMessage : Core::IMessage {
        const Game::AdDefinition* AdDefinition = nullptr;
    };

    /// The video, or the dialog in its place, has closed; with a reward or without.
    struct AdClosedMessage : Core::IMessage {
        const Game::AdDefinition* AdDefinition = nullptr;
    };

    /// The player closed the offer without watching.
    struct AdRejectedMessage : Core::IMessage {
        const Game::AdDefinition* AdDefinition = nullptr;
    };

    struct AdIntervalTimerFinished : Core::IMessage {
        const Game::AdDefinition* AdDefinition = nullptr;
    };

    struct AdLoadingStatusChangedMessage : Core::IMessage {};
    struct AdOpenedMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
