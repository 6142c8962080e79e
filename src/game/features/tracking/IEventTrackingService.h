#pragma once

#include "engine/device/DeviceStatus.h"
#include "game/features/tracking/TrackingEvent.h"

#include <cstdint>

namespace Zavrinto::Game {

struct ShopOffer;

/// How a scene ran in its first seconds.
struct GameStatePerformance {
    std::string State;
    float Fps = 0;
    std::int64_t TotalMemory = 0;
    bool IsFirstStateLoading = false;
    float BatteryLevel = 0;
    Engine::BatteryStatus BatteryStatus = Engine::BatteryStatus::Unknown;
    float LoadingTime = 0;
    float FrameTimeUtilization = 0;
};

/// Reports analytics events to the game server. They share the request queue, and never block the player.
class IEventTrackingService {
public:
    virtual ~IEventTrackingService() = default;

    virtual void SendTrackingEvent(const TrackingEventId& event, const TrackingPayload& payload = {}) = 0;
    /// Once per start or reload.
    virtual void TrackReadyToPlay() = 0;
    virtual void TrackShopOpen(const std::string& sessionTrackingId) = 0;
    virtual void TrackShopClose() = 0;
    virtual void TrackShopBuyAttempt(const std::string& sessionTrackingId, const ShopOffer& offer) = 0;
    virtual void TrackShopBuyConfirmAttempt(const ShopOffer& offer) = 0;
    virtual void TrackSettingsChanged() = 0;
    /// Throws while nobody is logged in.
    virtual std::string CreateMockSessionTrackingId() const = 0;
    virtual void TrackGameStatePerformance(const GameStatePerformance& performance) = 0;
};

} // namespace Zavrinto::Game
