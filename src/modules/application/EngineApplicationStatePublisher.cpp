/*
 * Turns three engine callbacks into hub messages, each published within the callback itself, so
 * that subscribers need no component of their own to hear of pause, focus or quit.
 */
#include "modules/application/EngineApplicationStatePublisher.h"

#include "modules/application/EngineApplicationStateMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Modules {

void EngineApplicationStatePublisher::OnApplicationPause(bool paused)
{
    _messageHub->Publish(EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = paused});
}

void EngineApplicationStatePublisher::OnApplicationFocus(bool focused)
{
    _messageHub->Publish(EngineApplicationStateMessages::OnFocusMessage{.HasFocus = focused});
}

void EngineApplicationStatePublisher::OnApplicationQuit()
{
    // Carries no data; its type alone tells subscribers what happened.
    _messageHub->Publish(EngineApplicationStateMessages::OnQuitMessage{});
}

} // namespace Zavrinto::Modules
