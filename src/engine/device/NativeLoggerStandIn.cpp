#include "engine/device/NativeLoggerStandIn.h"

#include "engine/device/NativeBridge.h"

#include <fmt/format.h>

namespace Engine {

NativeLoggerStandIn::NativeLoggerStandIn()
{
    Define("SetListener", [this](const NativeArgs& args) { _listenerPath = args.Get<std::string>(0); });
}

void NativeLoggerStandIn::Write(std::string_view level, std::string_view enumFullName, std::string_view tag,
                                std::string_view message)
{
    if (_listenerPath.empty())
        return;
    NativeBridge::Instance().SendMessage(_listenerPath, fmt::format("Native_CoreLogger_{}", level),
                                         fmt::format("{}|{}|{}", enumFullName, tag, message));
}

} // namespace Engine
