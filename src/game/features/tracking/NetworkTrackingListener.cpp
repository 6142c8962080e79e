/*
 * Turns hub messages on startup, timeouts, connection status and reloads into "lost" and
 * "re_established" events. A single remembered reason decides what is sent: a loss or a reload
 * sets it, and a startup or a restored connection takes it out.
 */
#include "game/features/tracking/NetworkTrackingListener.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "game/features/tracking/FeatureTrackingEventId.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <cmath>

namespace Zavrinto::Game {
namespace {

using Modules::ReconnectReason;

constexpr std::int64_t BytesPerMebibyte = 1 << 20;

/// A Global, to outlive the reload that usually follows a loss.
struct ConnectionHistory {
    // Empty while no loss or reload is waiting for an answer.
    std::optional<ReconnectReason> LastReconnectReason;
};

std::optional<ReconnectReason>& LastReconnectReason()
{
    return Engine::Global<ConnectionHistory>().LastReconnectReason;
}

} // namespace

void NetworkTrackingListener::Initialize()
{
    // The message type is spelled out where the handler takes no argument from which it could be
    // deduced.
    _hub.Subscribe<NetworkMessages::StartupRequestSuccessMessage>(this, &NetworkTrackingListener::OnStartup);
    _hub.Subscribe<NetworkMessages::RequestTimeoutMessage>(this, &NetworkTrackingListener::OnRequestTimeout);
    _hub.Subscribe(this, &NetworkTrackingListener::OnConnectionStatusChanged);
    _hub.Subscribe(this, &NetworkTrackingListener::OnReload);
}

void NetworkTrackingListener::Dispose()
{
    _hub.UnsubscribeAll(this);
}

void NetworkTrackingListener::OnStartup()
{
    // Set before NoteRestored, so that its event counts the runtime from this startup and not from
    // the one before.
    _lastStartupTime = Engine::Time::RealtimeSinceStartup();
    NoteRestored();
}

void NetworkTrackingListener::OnRequestTimeout()
{
    NoteLoss(ReconnectReason::ConnectionTimeout);
}

void NetworkTrackingListener::OnConnectionStatusChanged(const NetworkMessages::ConnectionStatusChangedMessage& message)
{
    if (message.Connected)
        NoteRestored();
    else
        NoteLoss(ReconnectReason::ConnectionLost);
}

void NetworkTrackingListener::OnReload(const Modules::ApplicationMessages::OnReload& message)
{
    // Replaces the reason without sending anything. If the new reason is neither a timeout nor a
    // lost connection, the next startup reports nothing.
    LastReconnectReason() = message.Reason;
}

void NetworkTrackingListener::NoteRestored()
{
    // Taken out whatever it is, so one loss brings at most one "re_established". An empty optional
    // equals neither reason.
    const auto reason = std::exchange(LastReconnectReason(), std::nullopt);
    if (reason == ReconnectReason::ConnectionTimeout || reason == ReconnectReason::ConnectionLost)
        SendConnectionEvent(StatusReestablished);
}

void NetworkTrackingListener::NoteLoss(ReconnectReason reason)
{
    // Sends only if some reason was already there. For timeout, timeout, startup, the first sends
    // nothing, the second "lost" and the startup "re_established".
    if (std::exchange(LastReconnectReason(), reason))
        SendConnectionEvent(StatusLost);
}

void NetworkTrackingListener::SendConnectionEvent(const char* status)
{
    // Both figures are cut, not rounded: 12.9 seconds give 12, and 5,000,000 bytes give 4
    // mebibytes.
    const TrackingPayload payload{
        {"status", status},
        {"runtime", std::trunc(Engine::Time::RealtimeSinceStartup() - _lastStartupTime)},
        {"memory_used", Engine::HeapBytesInUse() / BytesPerMebibyte},
    };
    _tracking.SendTrackingEvent(FeatureTrackingEventId::AppConnection, payload);
}

} // namespace Zavrinto::Game
