#pragma once

#include "game/network/INetworkGateway.h"

namespace Zavrinto::Game {

/// A call as it waits in the gateway's queue.
struct HttpCallWrapper {
    INetworkGateway::CallPtr Call;
    INetworkGateway::ReplyCallback OnReply;
    RequestOverrides Overrides;
    /// A player's action, which goes out with the "Sync-Data" of its call.
    bool IsIdleCall = false;
    bool HasBeenPredicted = false;
    /// Whether a loading blocker is up on its behalf.
    bool HoldsBlocker = false;
};

} // namespace Zavrinto::Game
