/*
 * Declares a console log handler that gets its categories and its time stamp switch from its
 * owner, who can change both later. The base class supplies the entries for the single levels,
 * which end in the private overrides here.
 */
#pragma once

#include "zavcore/logger/ACoreLoggerHandler.h"
#include "zavcore/logger/LoggerSettingsSO.h"

namespace Zavrinto::Core {

/// Writes the calls that its categories allow to standard output, for tools. Its failures reach the caller.
class CoreCommandLineLoggerHandler final : public ACoreLoggerHandler {
public:
    explicit CoreCommandLineLoggerHandler(const std::vector<LoggerCategory>& loggerCategories,
                                          bool showTimeStamp = false);

    void SetShowTimestamp(bool show) { _showTimestamp = show; }
    void SetLoggerCategories(const std::vector<LoggerCategory>& loggerCategories);

    // Filtered like the other calls, but under the Exception level.
    void Exception(LogTag tag, const std::exception& exception, LogContext context) override;

private:
    void Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext context) override;
    void WriteFormat(LogLevel level, LogTag tag, LogContext context, std::string_view message, LogArgs args) override;
    void WriteLine(LogLevel level, const TagSettings& settings, std::string_view text) const;

    TagSettingsTable _tagsDict;
    // Has no initializer here because the constructor sets it.
    bool _showTimestamp;
};

} // namespace Zavrinto::Core
