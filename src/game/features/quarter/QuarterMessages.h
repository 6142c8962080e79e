/*
 * Groups the hub messages that tell subscribers what happened to a quarter; `QuarterService`
 * publishes the build, update, prestige and completion ones.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct QuarterMessages {
    struct QuarterCompletedMessage : Core::IMessage {
        QuarterPtr QuarterVO;
    };

    // Follows the build, prestige or completion message for the same quarter, and goes out alone
    // after a stored update.
    struct QuarterUpdatedMessage : Core::IMessage {
        QuarterPtr QuarterVO;
    };

    struct QuarterSelectedMessage : Core::IMessage {
        QuarterPtr QuarterVO;
    };

    struct QuarterDeselectedMessage : Core::IMessage {};

    struct QuarterBuildMessage : Core::IMessage {
        QuarterPtr QuarterVO;
    };

    struct QuarterPrestigedMessage : Core::IMessage {
        QuarterPtr QuarterVO;
    };

    struct QuarterBackgroundLoadedMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
