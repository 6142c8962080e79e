#pragma once

#include "engine/core/Log.h"
#include "zavcore/logger/ACoreLoggerHandler.h"
#include "zavcore/logger/LoggerSettingsSO.h"

namespace Zavrinto::Core {

/// Writes the calls that the settings allow to the engine's console, in the tag's colour.
/// Its own failures go to the console too, and never to the caller.
class CoreLoggerEngineHandler final : public ACoreLoggerHandler {
public:
    explicit CoreLoggerEngineHandler(std::shared_ptr<Engine::ILogHandler> engineLogger);

    void Exception(LogTag tag, const std::exception& exception, LogContext context) override;

private:
    void Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext context) override;
    void WriteFormat(LogLevel level, LogTag tag, LogContext context, std::string_view message, LogArgs args) override;
    std::string CreateMessageString(const TagSettings& tagSettings, std::string_view message) const;

    std::shared_ptr<Engine::ILogHandler> _engineLogger;
    std::shared_ptr<LoggerSettingsSO> _loggerSettings;
    TagSettingsTable _tagsDict;
};

} // namespace Zavrinto::Core
