#pragma once

#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

/// Ends the showing of an ad, whether by the ad library or by the dialog that stands in for a missing video.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void HandleRewardedVideoClosed(const AdDefinition& ad) = 0;
    /// Grants the reward. `adMissing` tells the server that there was no video.
    virtual void HandleRewardedVideoAdWatched(const AdDefinition& ad, bool adMissing) = 0;
};

} // namespace Zavrinto::Game
