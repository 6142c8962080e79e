/*
 * Decides what an ad would pay right now and whether it is worth offering. The amount depends on
 * the ad's ValueMode and, except for a fixed value, on the selected quarter; readiness combines it
 * with the ad's timer.
 */
#include "game/features/ads/AdsDataProvider.h"

#include "engine/math/Numbers.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

using namespace Modules;

bool AdsDataProvider::IsAdReadyToPlay(const AdDefinition& ad) const
{
    return _adsOfferTimerModel.IsAdTimerReady(ad) &&
           (GetAdsRewardAmount(ad) > IdleNumber::Zero || HasAdValidBuffReward(ad));
}

// With HIGHEST_BUILDING_INCOME_MULTIPLIER, a Value of 20 and a best building making 500 per cycle,
// the reward is 10000.
IdleNumber AdsDataProvider::GetAdsRewardAmount(const AdDefinition& ad) const
{
    if (ad.ValueMode == FIXED_VALUE)
        return IdleNumber(Engine::SaturatingCast<std::int64_t>(ad.Value));

    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return IdleNumber::Zero;
    if (ad.ValueMode == IDLE_INCOME)
        return quarter->LastIdleProductionAmount;
    if (ad.ValueMode == HIGHEST_BUILDING_INCOME_MULTIPLIYER) {
        if (const auto production = DPL::QuarterDataProvider().GetMaxPerCycleProductionFromAllBuildings(quarter.get()))
            return *production * ad.Value;
    }
    // MULTIPLY_BUILDING_INCOME ends here with zero because it pays no currency, which is why
    // IsAdReadyToPlay also asks HasAdValidBuffReward.
    return IdleNumber::Zero;
}

bool AdsDataProvider::HasAdValidBuffReward(const AdDefinition& ad)
{
    return ad.ValueMode == MULTIPLY_BUILDING_INCOME && ad.Value > 0;
}

} // namespace Zavrinto::Game
