#pragma once

#include "game/design/DesignFwd.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Game {

/// Says which ads are on offer and what they pay.
class IAdsDataProvider {
public:
    virtual ~IAdsDataProvider() = default;

    /// It is not cooling down and would pay something. Whether a video is loaded does not enter.
    virtual bool IsAdReadyToPlay(const AdDefinition& ad) const = 0;
    /// Zero for a boost.
    virtual Modules::IdleNumber GetAdsRewardAmount(const AdDefinition& ad) const = 0;
    virtual bool IsAdPlaying() const = 0;
};

} // namespace Zavrinto::Game
