#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct TrafficMessages {
    /// The city model's traffic display flag was switched.
    struct TrafficActiveChanged : Core::IMessage {};
};

} // namespace Zavrinto::Game
