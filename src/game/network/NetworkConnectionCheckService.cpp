/*
 * Notes the time when the game loses focus and reloads it if focus returns more than 7200 seconds
 * later.
 */
#include "game/network/NetworkConnectionCheckService.h"

#include "engine/time/Time.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void NetworkConnectionCheckService::Initialize()
{
    _hub.Subscribe(this, &NetworkConnectionCheckService::OnFocus);
}

void NetworkConnectionCheckService::Dispose()
{
    _hub.UnsubscribeAll(this);
}

void NetworkConnectionCheckService::OnFocus(const Modules::EngineApplicationStateMessages::OnFocusMessage& message)
{
    const double now = Engine::Time::RealtimeSinceStartup();
    // The comparison is strict: focus lost at 100 s and regained at 7300 s keeps the session, at
    // 7301 s it reloads.
    if (!message.HasFocus)
        _lastFocusLostTime = now;
    else if (now - _lastFocusLostTime > MaxBackgroundTimeBeforeReloadInSeconds)
        _application.Reload(Modules::ReconnectReason::ResumeFromBackground);
}

} // namespace Zavrinto::Game
