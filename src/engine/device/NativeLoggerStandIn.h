#pragma once

#include "engine/device/NativeObject.h"

#include <string_view>

namespace Engine {

/// Stands in for the logger that the native plug-ins write to.
class NativeLoggerStandIn final : public NativeObject {
public:
    static constexpr std::string_view ClassName = "com.zavrinto.core.corelogger.CoreLogger";

    NativeLoggerStandIn();

    /// Logs as a plug-in would. `level` is "Verbose", "Log", "Info", "Warning" or "Error".
    void Write(std::string_view level, std::string_view enumFullName, std::string_view tag, std::string_view message);

    /// Empty until the game has named a listener.
    const std::string& ListenerPath() const { return _listenerPath; }

private:
    std::string _listenerPath;
};

} // namespace Engine
