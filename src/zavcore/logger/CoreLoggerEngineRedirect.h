#pragma once

#include "engine/core/Log.h"

namespace Zavrinto::Core {

/// Takes over the engine's log and passes it to CoreLogger under the tag Engine_Debug. The engine owns it.
class CoreLoggerEngineRedirect final : public Engine::ILogHandler {
public:
    /// For the rest of the run.
    static void Enable();
    static bool IsEnabled();

    void LogFormat(Engine::LogType logType, const Engine::Owner* context, std::string_view format,
                   std::span<const Engine::FormatArg> args) override;
    void LogException(const std::exception& exception, const Engine::Owner* context) override;
};

} // namespace Zavrinto::Core
