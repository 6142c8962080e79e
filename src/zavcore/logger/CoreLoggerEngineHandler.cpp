/*
 * Turns log calls into coloured lines for the engine log handler given at construction. A call
 * first looks for its tag in a table built once from the settings, and ends there if the level is
 * switched off. Otherwise the text is built and handed over inside a try block, whose failures
 * become a report. Plain messages are escaped first, while format messages go over with their
 * placeholders and arguments, which the engine joins.
 */
#include "zavcore/logger/CoreLoggerEngineHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "zavcore/logger/CoreLoggerEngineRedirect.h"
#include "zavcore/logger/CoreLoggerHelpers.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

// Verbose, Log and Info all become LogType::Log, so on the console only their switches tell them
// apart.
LogType SeverityOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
    default: return LogType::Log;
    }
}

std::string AddColor(const std::string& message, const Color& color)
{
    return "<color=#" + color.ToHexRgba() + ">" + message + "</color>";
}

/// The engine formats every line, also one without arguments.
std::string FixMessageForLogFormat(std::string_view message)
{
    // "a {b}" becomes "a {{b}}", which the engine's formatting turns back into "a {b}".
    return Strings::ReplaceAll(Strings::ReplaceAll(message, "{", "{{"), "}", "}}");
}

void ReportFailure(const std::string& report)
{
    // Under the redirect the report would come back into the logger.
    if (!CoreLoggerEngineRedirect::IsEnabled())
        Log::Error(report);
}

} // namespace

CoreLoggerEngineHandler::CoreLoggerEngineHandler(std::shared_ptr<ILogHandler> engineLogger)
    : _engineLogger(std::move(engineLogger)), _loggerSettings(LoggerSettingsSO::Instance())
{
    // Without settings the table stays empty and every lookup fails. CreateMessageString relies on
    // that when it reads _loggerSettings unchecked.
    if (_loggerSettings)
        _tagsDict = TagSettingsTable(_loggerSettings->LoggerCategories);
}

void CoreLoggerEngineHandler::Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext context)
{
    const TagSettings* settings = _tagsDict.FindEnabled(tag, level);
    if (!settings)
        return;
    try {
        // A number, for example, throws here and ends in the report below instead of as a console
        // line.
        CoreLoggerHelpers::RequireText(message);
        const std::string text = FixMessageForLogFormat(CoreLoggerHelpers::GetString(message));
        _engineLogger->LogFormat(SeverityOf(level), context.EngineObject, CreateMessageString(*settings, text), {});
    } catch (...) {
        ReportFailure(fmt::format("Error logging [{}] message with Tag [{}] and Message {}.\n{}", EnumName(level),
                                  tag.Name(), FormatValue(message), CurrentExceptionText()));
    }
}

void CoreLoggerEngineHandler::WriteFormat(LogLevel level, LogTag tag, LogContext context, std::string_view message,
                                          LogArgs args)
{
    const TagSettings* settings = _tagsDict.FindEnabled(tag, level);
    if (!settings)
        return;
    try {
        // The message stays unescaped here, because the engine has to fill its placeholders from
        // args.
        _engineLogger->LogFormat(SeverityOf(level), context.EngineObject, CreateMessageString(*settings, message),
                                 args);
    } catch (...) {
        ReportFailure(fmt::format("Error logging [{}Format] message my Tag [{}] and Message {}.\n{}", EnumName(level),
                                  tag.Name(), message, CurrentExceptionText()));
    }
}

void CoreLoggerEngineHandler::Exception(LogTag tag, const std::exception& exception, LogContext context)
{
    // On the console an exception is an error, so it follows the Error switch.
    if (!_tagsDict.FindEnabled(tag, LogLevel::Error))
        return;
    try {
        // The exception goes over as it is, without stamp, tag or colour.
        _engineLogger->LogException(exception, context.EngineObject);
    } catch (...) {
        ReportFailure(
            fmt::format("Error logging [Exception] message with Tag [{}]\n{}", tag.Name(), CurrentExceptionText()));
    }
}

std::string CoreLoggerEngineHandler::CreateMessageString(const TagSettings& tagSettings, std::string_view message) const
{
    // With LogTime on, category Net and tag Http give "[09:05:03.0420][Net][Http] text"; with it
    // off, the line starts at "[Net]".
    const std::string stamp = _loggerSettings->LogTime ? CoreLoggerHelpers::GetTimeStamp() : "";
    return AddColor(Format("{0}[{1}][{2}] {3}", stamp, tagSettings.CategoryName, tagSettings.TagName, message),
                    tagSettings.Color);
}

} // namespace Zavrinto::Core
