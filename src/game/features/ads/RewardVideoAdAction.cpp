/*
 * Turns a watched ad into its reward and reports it to the server. UpdateModel chooses by the ad's
 * id between idle currency for the selected quarter, a fixed amount of a resource, and a timed
 * income boost. The amounts come from the ad's definition or from the ads data provider, and the
 * resource and buff services apply them. The request carries the ad's id and whether the video was
 * missing, and for the welcome-back ad also the moment that the quarter recorded.
 */
#include "game/features/ads/RewardVideoAdAction.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Numbers.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/buffs/BuffFactory.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/shell/DPL.h"
#include "schema/ads.pb.h"
#include "schema/gamedesign-enums.pb.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Takes the longest time left among the ad's active buffs. Buffs without a duration are passed
// over, and with none left to count the result is 0, so a new boost then starts from nothing.
std::int64_t RemainingBoostSeconds(const AdDefinition& ad, DateTime now)
{
    std::int64_t longest = 0;
    for (const BuffVO& buff : DPL::BuffDataProvider().GetActiveBySource(ad, now)) {
        if (buff.Duration)
            longest = std::max(longest,
                               SaturatingCast<std::int64_t>(buff.Duration->GetRemainingDuration(now).TotalSeconds()));
    }
    return longest;
}

} // namespace

// An ad with any other id, the welcome-back one included, changes nothing here, but
// CreateNetworkRequest still accepts it.
QuarterUpdates RewardVideoAdAction::UpdateModel(const Params& params, DateTime timeStamp)
{
    const AdDefinition& ad = Require(params.AdDefinition, "The ad");
    if (ad.DefinitionId == AdConstants::AdsSoftCurrency)
        GrantIdleCurrency(ad);
    else if (ad.DefinitionId == AdConstants::AdsSpecialCurrency)
        GrantResource(ad);
    else if (ad.DefinitionId == AdConstants::AdsVideoAd)
        ApplyIncomeBuff(ad, timeStamp);
    return AllQuarters();
}

RewardVideoAdRequest RewardVideoAdAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_addefinition(params.AdDefinition->DefinitionId);
    request.set_admissing(params.AdMissing);
    // The video doubles the welcome back that the dialog offers, in the quarter in view.
    if (params.AdDefinition->DefinitionId == AdConstants::AdsWelcomeBack) {
        // The time is left unset in the request when no quarter is selected or the quarter has no
        // such moment.
        const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
        if (quarter && quarter->WelcomeBackEnded)
            *request.mutable_welcomebackended() = DtoConverterHelper::ToTimestamp(*quarter->WelcomeBackEnded);
    }
    return request;
}

// Idle currency belongs to a quarter, so over the city nothing is granted. The amount is worked
// out at the time of the grant, not taken from what an offer displayed earlier.
void RewardVideoAdAction::GrantIdleCurrency(const AdDefinition& ad)
{
    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();
    if (!cities.IsInQuarterMode())
        return;
    const IdleResourceVO reward{&DPL::ResourceDataProvider().GetIdleResourceDefinition(),
                                DPL::AdsDataProvider().GetAdsRewardAmount(ad)};
    _resourceChangesService->Handle({.IdleResources = {reward}}, cities.SelectedQuarter());
}

// The amount is the ad's plain value, held within the range of 64 bits. The null quarter marks a
// change that is tied to no quarter.
void RewardVideoAdAction::GrantResource(const AdDefinition& ad)
{
    const auto reward =
        ResourceVO::Of(Require(ad.Resource, "The ad's resource"), SaturatingCast<std::int64_t>(ad.Value));
    _resourceChangesService->Handle({.Resources = {reward}}, nullptr);
}

void RewardVideoAdAction::ApplyIncomeBuff(const AdDefinition& ad, DateTime now)
{
    // The new boost starts now, so the time still left is added to its length, up to the maximum.
    // With a maximum of 14400 and a duration of 3600, 7200 seconds left give 10800, while 13000
    // left would give 16600 and are cut to 14400.
    const double seconds =
        std::min(double(ad.MaxTotalDuration), double(RemainingBoostSeconds(ad, now)) + double(ad.Duration));
    const BuffImpactVO impact{
        .Type = INCOME_AMOUNT, .Calculation = BuffCalculationEnum::MULTIPLY_INDIVIDUALLY, .Value = ad.Value};
    // It matches the running boost of this ad, and so takes its place.
    _buffService->UpdateBuffs({BuffFactory::CreateBuff(
        impact, BuffFactory::CreateBuffSourceForDefinitionId(ad.DefinitionId),
        BuffFactory::CreateBuffDuration(now, now.AddSeconds(seconds)),
        BuffFactory::CreateBuffTargetForDefinitionSet(_portalService->CurrentAccountId(), nullptr))});
}

} // namespace Zavrinto::Game
