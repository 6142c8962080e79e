#pragma once

#include "modules/application/IApplicationService.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Modules {

struct ApplicationMessages {
    /// Comes just before a reload clears every subscription.
    struct OnReload : Core::IMessage {
        ReconnectReason Reason = ReconnectReason::ConnectionTimeout;
    };
};

} // namespace Zavrinto::Modules
