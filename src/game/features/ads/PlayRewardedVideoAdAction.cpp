/*
 * Starts the showing of one rewarded video, or pays for it through a dialog when no video can be
 * shown. FindRefusal holds the conditions for starting, UpdateModel picks between the ad library
 * and the dialog, and CreateNetworkRequest tells the server which ad was meant. Nothing is paid
 * while the action itself runs: in the fallback, the reward comes from IAdsService once the player
 * presses the dialog's button.
 */
#include "game/features/ads/PlayRewardedVideoAdAction.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/device/AdAgent.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/AdsOfferTimerModel.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/ads/IAdsService.h"
#include "game/integration/crash_report/CrashReportHandler.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "game/ui/alerts/AlertMessages.h"
#include "schema/ads.pb.h"

namespace Zavrinto::Game {

using namespace Engine;

// An empty text means there is no objection. A missing video is not one, because UpdateModel has
// an answer for it.
std::string_view PlayRewardedVideoAdAction::FindRefusal(const Params& params, DateTime) const
{
    const AdDefinition& ad = Require(params.AdDefinition, "The ad");
    // Tested first, so that a refusal by IsAdReadyToPlay, which covers the cool-down too, can be
    // put down to the reward.
    if (!_adsOfferTimerModel->IsAdTimerReady(ad))
        return "Ad is still on cooldown timer";
    // An ad whose reward comes from the selected quarter has nothing to pay over the city.
    if (!DPL::AdsDataProvider().IsAdReadyToPlay(ad))
        return "Ad has no reward here";
    return {};
}

QuarterUpdates PlayRewardedVideoAdAction::UpdateModel(const Params& params, DateTime)
{
    const AdDefinition& ad = *params.AdDefinition;
    const bool capped = AdAgent().IsRewardedVideoPlacementCapped(ad.Placement);
    const bool loaded = _adsOfferTimerModel->IsAdLoaded();
    // Both are needed: a loaded video may still belong to a placement that has used up its
    // showings.
    if (loaded && !capped) {
        // Set before the library is asked to show, so the model already names the ad when the
        // showing begins.
        _adsOfferTimerModel->AdCurrentlyPlaying = &ad;
        AdAgent().ShowRewardedVideo(ad.Placement);
    } else {
        _crashReportHandler->LogException(
            CrashReportException(Format("No Ad available for config {0}. Showing fallback. IsCapped: {1} isLoaded:{2}",
                                        ad.Placement, capped, loaded)));
        ShowFallback(ad);
    }
    return AllQuarters();
}

PlayRewardedVideoAdRequest PlayRewardedVideoAdAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_addefinition(params.AdDefinition->DefinitionId);
    return request;
}

void PlayRewardedVideoAdAction::ShowFallback(const AdDefinition& ad)
{
    // Runs on the button press, after this method has returned, so the ad must live until then.
    // The reward comes first and the closing second.
    const auto payAnyway = [this, &ad] {
        _adsService->HandleRewardedVideoAdWatched(ad, true);
        _adsService->HandleRewardedVideoClosed(ad);
    };
    Hub().Publish(AlertMessages::ShowInfoMessage{
        .MessageText = Loca::GetText(LocaKeys::Base::AdsUnavailableRewardPopup::Description),
        .ButtonText = Loca::GetText(LocaKeys::Base::AdsUnavailableRewardPopup::Button),
        .ButtonAction = {this, payAnyway},
    });
}

} // namespace Zavrinto::Game
