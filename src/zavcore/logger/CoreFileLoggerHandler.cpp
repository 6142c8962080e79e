/*
 * Appends log calls to a single file. The constructor fetches the shared settings and builds the
 * filter table from their categories. Each call asks the table first; only then does CreateMessage
 * build the line and WriteToFile append it.
 */
#include "zavcore/logger/CoreFileLoggerHandler.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "zavcore/logger/CoreLoggerHelpers.h"

#include <fstream>

namespace Zavrinto::Core {

using namespace Engine;

// _file is built from the member _directory, since the parameter has been moved from by then. This
// relies on _directory being declared before _file.
CoreFileLoggerHandler::CoreFileLoggerHandler(std::filesystem::path directory, const std::string& file)
    : _settings(LoggerSettingsSO::Instance()), _directory(std::move(directory)), _file(_directory / file)
{
    // Without settings the table stays as default-constructed. CreateMessage reads _settings
    // unchecked, so it must not be reached in that case.
    if (_settings)
        _tagsDict = TagSettingsTable(_settings->LoggerCategories);
}

void CoreFileLoggerHandler::Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext)
{
    const TagSettings* settings = _tagsDict.FindEnabled(tag, level);
    if (!settings)
        return;
    // Comes after the filter, so a message that is switched off is not checked.
    CoreLoggerHelpers::RequireText(message);
    WriteToFile(CreateMessage(*settings, level, FormatValue(message)));
}

void CoreFileLoggerHandler::WriteFormat(LogLevel level, LogTag tag, LogContext, std::string_view message, LogArgs args)
{
    // Without arguments the message is not parsed as a pattern, so a text such as "{0}" is written
    // as it stands.
    if (const TagSettings* settings = _tagsDict.FindEnabled(tag, level))
        WriteToFile(CreateMessage(*settings, level, args.empty() ? std::string(message) : FormatList(message, args)));
}

void CoreFileLoggerHandler::Exception(LogTag tag, const std::exception& exception, LogContext)
{
    if (const TagSettings* settings = _tagsDict.FindEnabled(tag, LogLevel::Exception))
        WriteToFile(CreateMessage(*settings, LogLevel::Exception,
                                  exception.what() + CoreLoggerHelpers::GetStackTrace(exception)));
}

std::string CoreFileLoggerHandler::CreateMessage(const TagSettings& tagSettings, LogLevel logLevel,
                                                 std::string_view message) const
{
    // LogTime is read anew for each line. When it is off, the empty stamp still leaves both spaces
    // around it, as in "[ERROR]  [Net][Http] failed".
    const std::string stamp = _settings->LogTime ? CoreLoggerHelpers::GetTimeStamp() : "";
    return Format("[{0}] {1} [{2}][{3}] {4}", Strings::ToUpper(EnumName(logLevel)), stamp, tagSettings.CategoryName,
                  tagSettings.TagName, message);
}

void CoreFileLoggerHandler::WriteToFile(const std::string& message) const
{
    // A folder that cannot be made shows as a file that cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(_directory, ignored);
    // std::endl flushes, so a failed write shows in the stream's state before it is tested here.
    if (!(std::ofstream(_file, std::ios::app) << message << std::endl))
        throw FileException("Cannot write to the log file " + _file.string());
}

} // namespace Zavrinto::Core
