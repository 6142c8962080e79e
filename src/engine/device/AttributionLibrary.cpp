/*
 * Keeps the start configuration and notes calls as text: token `t` with parameter `a` set to 1
 * becomes `TrackEvent t a=1`.
 */
#include "engine/device/AttributionLibrary.h"

namespace Engine {

void AttributionLibrary::Start(AttributionConfig config)
{
    _config = std::move(config);
    Record("Start");
}

void AttributionLibrary::TrackEvent(const AttributionEvent& event)
{
    std::string call = "TrackEvent " + event.EventToken;
    for (const auto& [key, value] : event.CallbackParameters)
        call += " " + key + "=" + value;
    Record(std::move(call));
}

} // namespace Engine
