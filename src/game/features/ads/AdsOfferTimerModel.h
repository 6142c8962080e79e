#pragma once

#include "game/features/ads/IAdsOfferTimerModel.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// The main context owns it. The timers are not saved, and only whether a video is loaded outlasts a reload.
class AdsOfferTimerModel final : public IAdsOfferTimerModel {
public:
    explicit AdsOfferTimerModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    bool IsAdTimerReady(const AdDefinition& ad) const override { return GetAdTimerTime(ad).value_or(0) <= 0; }
    void SetAdTimerTime(const AdDefinition& ad, double time) override { _timers[&ad].TimeLeft = time; }
    void RemoveFinishedTimers() override;
    AdsOnTimer GetAdDefinitionsOnTimer() const override { return std::views::keys(_timers); }
    std::optional<double> GetAdTimerTime(const AdDefinition& ad) const override;
    bool IsAdPlaying() const override { return AdCurrentlyPlaying != nullptr; }
    bool IsAdLoaded() const override;
    /// Announces a real change.
    void SetAdLoaded(bool loaded);

    const AdDefinition* AdCurrentlyPlaying = nullptr;

private:
    Core::IMessageHubService& _messageHubService;
    AdTimers _timers;
};

} // namespace Zavrinto::Game
