/*
 * Implements the analytics interface on top of the network gateway. What the constructor takes is
 * used but not owned, while the audio and graphics services are injected members. Initialize has
 * to run before the login message for language changes to be noticed, and Dispose takes back both
 * kinds of subscription.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "zavcore/localization/Locale.h"

namespace Zavrinto::Core {
class ILocalizationService;
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IAudioService;
class IDateTimeProvider;
} // namespace Zavrinto::Modules

namespace Zavrinto::Game {

class IGraphicSettingsService;
class INetworkGateway;
struct EventTrackingModel;

/// Also reports each change of language once the player is logged in. The main context owns it.
class EventTrackingService final : public IEventTrackingService,
                                   public Engine::Owner,
                                   public Engine::IInitializable,
                                   public Engine::IDisposable {
public:
    EventTrackingService(INetworkGateway& gateway, EventTrackingModel& model, Core::IMessageHubService& hub,
                         Core::ILocalizationService& localization, Core::IPortalService& portal,
                         Modules::IDateTimeProvider& dateTime);

    /// Despite its name this gives the server's snake case: "NotCharging" becomes "not_charging".
    static std::string ToCamelCase(std::string_view text);

    void Initialize() override;
    void Dispose() override;

    // C++ takes a default argument from the static type of the call, so this one has to stay equal
    // to the interface's.
    void SendTrackingEvent(const TrackingEventId& event, const TrackingPayload& payload = {}) override;
    void TrackReadyToPlay() override;
    void TrackShopOpen(const std::string& sessionTrackingId) override;
    void TrackShopClose() override;
    void TrackShopBuyAttempt(const std::string& sessionTrackingId, const ShopOffer& offer) override;
    void TrackShopBuyConfirmAttempt(const ShopOffer& offer) override;
    void TrackSettingsChanged() override;
    std::string CreateMockSessionTrackingId() const override;
    void TrackGameStatePerformance(const GameStatePerformance& performance) override;

private:
    void OnAuthenticated();
    // Called by the localization service on a change of language, not by users of the interface.
    void TrackSwitchLocale(Core::Locale locale);

    INetworkGateway& _gateway;
    // Holds the one-time flags. PerformanceTrackingService uses the same type for its startup
    // report, so a fresh model lets these reports go out again.
    EventTrackingModel& _model;
    Core::IMessageHubService& _hub;
    Core::ILocalizationService& _localization;
    Core::IPortalService& _portal;
    Modules::IDateTimeProvider& _dateTime;
    // Only TrackSettingsChanged uses this and the graphics service.
    Engine::Inject<Modules::IAudioService> _audio;
    Engine::Inject<IGraphicSettingsService> _graphics;
};

} // namespace Zavrinto::Game
