/*
 * Starts the attribution library and feeds it consent, pauses and events. Initialize subscribes
 * first and then starts the library with the token and settings from DotEnvConfig, if the platform
 * has a token. Registration and profile updates carry the player's consent over to the library.
 * Events all go through TrackEvent, which adds an id made from the current session.
 */
#include "game/integration/marketing/AttributionTrackingService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/device/AttributionLibrary.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Runtime.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/shell/config/DotEnvConfig.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

AttributionLibrary& Library()
{
    return Global<AttributionLibrary>();
}

// Accepts a level's name in any case, or its number as text. Anything else, an empty setting
// included, gives Info.
AttributionLogLevel ParseLogLevel(const std::string& text)
{
    for (AttributionLogLevel level : EnumValues<AttributionLogLevel>()) {
        if (Strings::EqualsIgnoreCase(text, EnumName(level)) || text == std::to_string(static_cast<int>(level)))
            return level;
    }
    return AttributionLogLevel::Info;
}

/// Nothing on a platform that the library does not run on.
std::optional<std::string> ChooseAppToken(const DotEnvConfig& config)
{
    // The editor gets a value as well, so the library is started there too; only nullopt makes
    // StartAttributionTracking give up.
    switch (Platform::Current()) {
    case RuntimePlatform::Editor: return "";
    case RuntimePlatform::IOS: return config.AttributionIosAppToken;
    case RuntimePlatform::Android: return config.AttributionAndroidAppToken;
    default: return std::nullopt;
    }
}

} // namespace

std::string AttributionEventParams::GetUserId(const std::string& marketId, const std::string& playerId)
{
    // Market "eu" and player "42" give the game's id followed by "_eu_42".
    return fmt::format("{}_{}_{}", GameId, marketId, playerId);
}

AttributionTrackingService::AttributionTrackingService(const DotEnvConfig& dotEnvConfig,
                                                       Core::IPortalService& portalService,
                                                       Core::IMessageHubService& messageHubService)
    : _dotEnvConfig(dotEnvConfig), _portalService(portalService), _messageHubService(messageHubService)
{}

void AttributionTrackingService::Initialize()
{
    // The subscriptions do not depend on the platform: they stay in place even where no token is
    // found and the library is not started.
    _portalService.OnRegisterSuccess.Add(this, &AttributionTrackingService::OnRegisterSuccess);
    _messageHubService.Subscribe(this, &AttributionTrackingService::OnPause);
    _messageHubService.Subscribe<PlayerProfileMessages::PlayerActivityUpdateMessage>(
        this, &AttributionTrackingService::OnPlayerActivityUpdated);
    StartAttributionTracking();
}

void AttributionTrackingService::Dispose()
{
    _portalService.OnRegisterSuccess.RemoveAll(this);
    _messageHubService.UnsubscribeAll(this);
}

void AttributionTrackingService::StartAttributionTracking()
{
    const auto appToken = ChooseAppToken(_dotEnvConfig);
    if (!appToken)
        return;
    const AttributionLogLevel level = ParseLogLevel(_dotEnvConfig.AttributionLogLevel);
    Library().Start({
        .AppToken = *appToken,
        .Environment =
            _dotEnvConfig.AttributionUseSandbox ? AttributionEnvironment::Sandbox : AttributionEnvironment::Production,
        .AllowSuppressLogLevel = level == AttributionLogLevel::Suppress,
        .LogLevel = level,
        .SendInBackground = false,
    });
}

void AttributionTrackingService::OnRegisterSuccess(const Core::SessionInfoPtr& session)
{
    // Without a session there is no consent to read, so the library keeps its state.
    if (!session)
        return;
    const bool consents = session->PrivacySettings.acceptedAttributionEvents;
    // Enabled before the event is tracked, so that the event does not meet a library that is still
    // switched off.
    Library().SetEnabled(consents);
    if (consents)
        TrackEvent(AttributionEventParams::GuestSuccessToken);
}

void AttributionTrackingService::OnPlayerActivityUpdated()
{
    // Only carries the consent over. The registration event is not sent again when a player
    // changes the setting later.
    if (const auto session = _portalService.CurrentSessionInfo())
        Library().SetEnabled(session->PrivacySettings.acceptedAttributionEvents);
}

void AttributionTrackingService::OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message)
{
    // The same message reports both directions: true on going to the background, false on coming
    // back.
    if (message.PauseStatus)
        Library().OnPause();
    else
        Library().OnResume();
}

void AttributionTrackingService::TrackRetentionEvent(std::int64_t daysSinceRegistration)
{
    // Days 2, 3 and 7 have tokens here. Day 1 sends nothing, unlike in AnalyticsTrackingService.
    switch (daysSinceRegistration) {
    case 2: return TrackEvent(AttributionEventParams::Retention2dToken);
    case 3: return TrackEvent(AttributionEventParams::Retention3dToken);
    case 7: return TrackEvent(AttributionEventParams::Retention7dToken);
    default: return;
    }
}

void AttributionTrackingService::TrackEvent(const char* eventToken)
{
    const auto session = _portalService.CurrentSessionInfo();
    // The user id needs the market and the account, so without a session the event is dropped, not
    // kept for later.
    if (!session)
        return;
    AttributionEvent event{.EventToken = eventToken};
    // The id travels as a callback parameter of the event: for account 42 it ends in "_42", after
    // the game and the market.
    event.CallbackParameters[AttributionEventParams::UserIdKey] =
        AttributionEventParams::GetUserId(session->MarketId, std::to_string(session->AccountId));
    Library().TrackEvent(event);
}

} // namespace Zavrinto::Game
