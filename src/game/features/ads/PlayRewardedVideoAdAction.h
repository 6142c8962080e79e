/*
 * Declares the action that starts an ad's showing and the parameters that name the ad.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/features/actions/AbstractAction.h"

class PlayRewardedVideoAdRequest;

namespace Zavrinto::Game {

class AdsOfferTimerModel;
class CrashReportHandler;
class IAdsService;

struct PlayRewardedVideoAdParams {
    // Has to be set: FindRefusal requires it, and the other overrides dereference it unchecked.
    const Game::AdDefinition* AdDefinition = nullptr;
};

/// Shows an ad's video. When there is none to show, a dialog pays the reward instead.
class PlayRewardedVideoAdAction final : public AbstractAction<PlayRewardedVideoAdRequest, PlayRewardedVideoAdParams> {
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;
    void ShowFallback(const AdDefinition& ad);

    // The concrete model rather than IAdsOfferTimerModel, because UpdateModel writes
    // AdCurrentlyPlaying, which the interface does not offer.
    Engine::Inject<AdsOfferTimerModel> _adsOfferTimerModel;
    Engine::Inject<IAdsService> _adsService;
    Engine::Inject<CrashReportHandler> _crashReportHandler;
};

} // namespace Zavrinto::Game
