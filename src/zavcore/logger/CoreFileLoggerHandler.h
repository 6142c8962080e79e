#pragma once

#include "zavcore/logger/ACoreLoggerHandler.h"
#include "zavcore/logger/LoggerSettingsSO.h"

#include <filesystem>

namespace Zavrinto::Core {

/// Appends the calls that the settings allow to a file, which it closes after every line.
/// Its failures reach the caller, a file that cannot be written as a FileException.
class CoreFileLoggerHandler final : public ACoreLoggerHandler {
public:
    CoreFileLoggerHandler(std::filesystem::path directory, const std::string& file);

    void Exception(LogTag tag, const std::exception& exception, LogContext context) override;

private:
    void Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext context) override;
    void WriteFormat(LogLevel level, LogTag tag, LogContext context, std::string_view message, LogArgs args) override;
    std::string CreateMessage(const TagSettings& tagSettings, LogLevel logLevel, std::string_view message) const;
    void WriteToFile(const std::string& message) const;

    std::shared_ptr<LoggerSettingsSO> _settings;
    TagSettingsTable _tagsDict;
    std::filesystem::path _directory;
    std::filesystem::path _file;
};

} // namespace Zavrinto::Core
