#pragma once

#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/ads/IAdsOfferTimerModel.h"

namespace Zavrinto::Game {

/// Answers from the ad timers and the selected quarter. The main context owns it.
class AdsDataProvider final : public IAdsDataProvider {
public:
    explicit AdsDataProvider(IAdsOfferTimerModel& adsOfferTimerModel) : _adsOfferTimerModel(adsOfferTimerModel) {}

    bool IsAdReadyToPlay(const AdDefinition& ad) const override;
    Modules::IdleNumber GetAdsRewardAmount(const AdDefinition& ad) const override;
    bool IsAdPlaying() const override { return _adsOfferTimerModel.IsAdPlaying(); }
    static bool HasAdValidBuffReward(const AdDefinition& ad);

private:
    const IAdsOfferTimerModel& _adsOfferTimerModel;
};

} // namespace Zavrinto::Game
