#pragma once

#include "engine/container/Inject.h"
#include "game/features/actions/AbstractAction.h"

class RewardVideoAdRequest;
namespace Zavrinto::Core {
class IPortalService;
}

namespace Zavrinto::Game {

class IBuffService;
class IResourceChangesService;

struct RewardVideoAdParams {
    const Game::AdDefinition* AdDefinition = nullptr;
    /// There was no video, and the reward comes from the dialog in its place.
    bool AdMissing = false;
};

/// Pays an ad's reward, which is chosen by the ad's id. The welcome-back dialog pays that of its own ad.
class RewardVideoAdAction final : public AbstractAction<RewardVideoAdRequest, RewardVideoAdParams> {
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;
    void GrantIdleCurrency(const AdDefinition& ad);
    void GrantResource(const AdDefinition& ad);
    void ApplyIncomeBuff(const AdDefinition& ad, Engine::DateTime now);

    Engine::Inject<IResourceChangesService> _resourceChangesService;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<IBuffService> _buffService;
};

} // namespace Zavrinto::Game
