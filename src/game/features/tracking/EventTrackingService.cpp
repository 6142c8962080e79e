/*
 * Sends analytics to the game server in two ways. Generic events go through SendTrackingEvent,
 * which packs an id and a payload into one TrackingEventDTO, while ready-to-play, shop opening and
 * closing, and a change of locale have requests of their own. Both ways end at the same gateway.
 * Language changes are followed only after a successful login, and the ready-to-play flag lives in
 * the model rather than in this object.
 */
#include "game/features/tracking/EventTrackingService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "game/features/shop/ShopOffer.h"
#include "game/features/tracking/EventTrackingModel.h"
#include "game/network/INetworkGateway.h"
#include "game/network/NetworkMessages.h"
#include "game/network/wire/RequestMapping.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "modules/audio/IAudioService.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/modules/tracking.pb.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {
namespace {

// Picks the protobuf field that matches the kind of value held. The number comes last and
// unchecked, so a new alternative in the variant needs a branch here, or std::get throws.
google::protobuf::Value ToWire(const TrackingValue& value)
{
    google::protobuf::Value wire;
    if (const auto* text = std::get_if<std::string>(&value.Value))
        wire.set_string_value(*text);
    else if (const auto* flag = std::get_if<bool>(&value.Value))
        wire.set_bool_value(*flag);
    else
        wire.set_number_value(std::get<double>(value.Value));
    return wire;
}

} // namespace

EventTrackingService::EventTrackingService(INetworkGateway& gateway, EventTrackingModel& model,
                                           Core::IMessageHubService& hub, Core::ILocalizationService& localization,
                                           Core::IPortalService& portal, Modules::IDateTimeProvider& dateTime)
    : _gateway(gateway), _model(model), _hub(hub), _localization(localization), _portal(portal), _dateTime(dateTime)
{}

std::string EventTrackingService::ToCamelCase(std::string_view text)
{
    std::string separated;
    for (const char character : text) {
        // The first character gets no underscore, and each later capital from A to Z gets one,
        // even within a run of capitals: "USBPort" becomes "U_S_B_Port" and then "u_s_b_port".
        if (!separated.empty() && character >= 'A' && character <= 'Z')
            separated += '_';
        separated += character;
    }
    return Engine::Strings::ToLower(separated);
}

void EventTrackingService::Initialize()
{
    _hub.Subscribe<NetworkMessages::AuthenticationSuccessMessage>(this, &EventTrackingService::OnAuthenticated);
}

void EventTrackingService::Dispose()
{
    // UnsubscribeAll covers only the hub, so the language event needs its own removal, whether or
    // not a login ever added the handler.
    _localization.OnLanguageChanged.RemoveAll(this);
    _hub.UnsubscribeAll(this);
}

void EventTrackingService::OnAuthenticated()
{
    // Added at login and not in Initialize, so a change of language before that goes unreported.
    _localization.OnLanguageChanged.Add(this, &EventTrackingService::TrackSwitchLocale);
}

void EventTrackingService::SendTrackingEvent(const TrackingEventId& event, const TrackingPayload& payload)
{
    TrackingEventDTO dto;
    dto.set_event_type(std::string(event.EventType));
    dto.set_event_name(std::string(event.EventName));
    dto.set_event_scope(event.EventScope == TrackingScope::System ? SCOPE_SYSTEM : SCOPE_USER);
    auto& fields = *dto.mutable_payload()->mutable_fields();
    // A protobuf map keeps no order, so the payload's order is lost here and the receiver can't
    // rely on it.
    for (const auto& [key, value] : payload)
        fields[key] = ToWire(value);

    // The prediction is a constant true: it depends on no game state, and this method doesn't wait
    // for the server's answer.
    _gateway.Request(RequestMapping::TrackingSend(dto), {}, {.Prediction = [] { return true; }});
}

void EventTrackingService::TrackReadyToPlay()
{
    // Sets the flag and tests its old value in one step, so only the first call sends. The flag is
    // set before the request goes out, so a failed request isn't repeated by a later call.
    if (!std::exchange(_model.ReadyToPlayTracked, true))
        _gateway.Request(RequestMapping::TrackingCoreReadyToPlay());
}

void EventTrackingService::TrackShopOpen(const std::string& sessionTrackingId)
{
    TrackShopOpenedRequest request;
    request.set_session_id(sessionTrackingId);
    _gateway.Request(RequestMapping::TrackingCoreShopOpen(request));
}

void EventTrackingService::TrackShopClose()
{
    _gateway.Request(RequestMapping::TrackingCoreShopClose());
}

void EventTrackingService::TrackShopBuyAttempt(const std::string& sessionTrackingId, const ShopOffer& offer)
{
    SendTrackingEvent(TrackingEventId::ShopBuyAttempt,
                      {{"payment_session_tracking_id", sessionTrackingId}, {"offer_id", offer.ProductId}});
}

void EventTrackingService::TrackShopBuyConfirmAttempt(const ShopOffer& offer)
{
    // Carries the offer alone, unlike the buy attempt, which also names the payment session.
    SendTrackingEvent(TrackingEventId::ShopBuyConfirmAttempt, {{"offer_id", offer.ProductId}});
}

void EventTrackingService::TrackSettingsChanged()
{
    // Reads the state as it is now, not what has changed, so a caller has to apply a new setting
    // before calling. The cast makes the quality travel as a number, while the language goes by
    // its name.
    const TrackingPayload payload{
        {"has_music_muted", _audio->IsMuted(Modules::AudioChannelEnum::Music)},
        {"has_effects_muted", _audio->IsMuted(Modules::AudioChannelEnum::Effects)},
        {"quality_setting", static_cast<int>(_graphics->GetGraphicSetting(QualitySettingType::Overall))},
        {"language", Engine::EnumName(_localization.CurrentLanguage())},
    };
    SendTrackingEvent(TrackingEventId::Settings, payload);
}

void EventTrackingService::TrackSwitchLocale(Core::Locale locale)
{
    TrackLocaleChangedRequest request;
    request.set_new_locale(Engine::EnumName(locale));
    _gateway.Request(RequestMapping::TrackingCoreUpdateLocale(request));
}

std::string EventTrackingService::CreateMockSessionTrackingId() const
{
    const Core::SessionInfo session = Engine::Require(_portal.CurrentSessionInfo(), "The session");
    // Cut to whole seconds: 1.9 seconds past the epoch give 1. Two calls within the same second of
    // one session therefore return the same id.
    const std::int64_t unixSeconds =
        (_dateTime.UtcNow() - Engine::DateTime::UnixEpoch()).Ticks() / Engine::TimeSpan::TicksPerSecond;
    // Market 7, account 42 and second 1000 give an id that ends in "-7-42_1000".
    return Engine::Format("brimvaletown-{0}-{1}_{2}", session.MarketId, session.AccountId, unixSeconds);
}

void EventTrackingService::TrackGameStatePerformance(const GameStatePerformance& performance)
{
    // The battery status is an enum name put into snake case, while the state goes out just as the
    // caller spelled it.
    const TrackingPayload payload{
        {"state", performance.State},
        {"fps", performance.Fps},
        {"total_memory", performance.TotalMemory},
        {"is_first_state_loading", performance.IsFirstStateLoading},
        {"battery_level", performance.BatteryLevel},
        {"battery_status", ToCamelCase(Engine::EnumName(performance.BatteryStatus))},
        {"loading_time", performance.LoadingTime},
        {"frame_time_utilization", performance.FrameTimeUtilization},
    };
    SendTrackingEvent(TrackingEventId::GameStatePerformance, payload);
}

} // namespace Zavrinto::Game
