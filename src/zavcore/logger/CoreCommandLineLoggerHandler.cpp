/*
 * Prints log calls to standard output, filtered by a table built from the logger categories. Each
 * call first asks the table for its tag's settings at the given level, and a null answer drops it
 * before any text is formatted. What passes goes through WriteLine, which adds the prefix.
 */
#include "zavcore/logger/CoreCommandLineLoggerHandler.h"

#include "engine/core/Strings.h"
#include "zavcore/logger/CoreLoggerHelpers.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

using namespace Engine;

CoreCommandLineLoggerHandler::CoreCommandLineLoggerHandler(const std::vector<LoggerCategory>& loggerCategories,
                                                           bool showTimeStamp)
    : _tagsDict(loggerCategories), _showTimestamp(showTimeStamp)
{}

void CoreCommandLineLoggerHandler::SetLoggerCategories(const std::vector<LoggerCategory>& loggerCategories)
{
    // Replaces the whole table, so nothing set by the earlier categories carries over.
    _tagsDict = TagSettingsTable(loggerCategories);
}

void CoreCommandLineLoggerHandler::Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext)
{
    if (const TagSettings* settings = _tagsDict.FindEnabled(tag, level))
        WriteLine(level, *settings, FormatValue(message));
}

void CoreCommandLineLoggerHandler::WriteFormat(LogLevel level, LogTag tag, LogContext, std::string_view message,
                                               LogArgs args)
{
    if (const TagSettings* settings = _tagsDict.FindEnabled(tag, level))
        WriteLine(level, *settings, FormatList(message, args));
}

void CoreCommandLineLoggerHandler::Exception(LogTag tag, const std::exception& exception, LogContext)
{
    const TagSettings* settings = _tagsDict.FindEnabled(tag, LogLevel::Exception);
    if (!settings)
        return;
    WriteLine(LogLevel::Exception, *settings, exception.what());
    // The trace follows on lines of its own without a prefix; an empty one is skipped, as it would
    // print a blank line.
    if (const std::string trace = CoreLoggerHelpers::GetStackTrace(exception); !trace.empty())
        fmt::print("{}\n", trace);
}

// Without a time stamp, an Error with category "Net", tag "Http" and text "failed" prints
// "[ERROR][Net][Http] failed". A stamp goes directly before the first bracket.
void CoreCommandLineLoggerHandler::WriteLine(LogLevel level, const TagSettings& settings, std::string_view text) const
{
    const std::string stamp = _showTimestamp ? CoreLoggerHelpers::GetTimeStamp() : "";
    fmt::print("{}[{}][{}][{}] {}\n", stamp, Strings::ToUpper(EnumName(level)), settings.CategoryName, settings.TagName,
               text);
}

} // namespace Zavrinto::Core
