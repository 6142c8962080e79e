#pragma once

#include "game/network/INetworkGateway.h"

#include <optional>

namespace Zavrinto::Game {

/// A call as it waits in the gateway's queue.
struct HttpCallWrapper {
    INetworkGateway::CallPtr Call;
    INetworkGateway::ReplyCallback OnReply;
    RequestOverrides Overrides;
    /// Base64. Only a player action has it.
    std::optional<std::string> SyncDataHeader;
    bool HasBeenPredicted = false;
    /// Whether a loading blocker is up on its behalf.
    bool HoldsBlocker = false;

    bool IsIdleCall() const { return SyncDataHeader.has_value(); }
};

} // namespace Zavrinto::Game
