/*
 * Forwards each level's plain entry to Write and its format entry to WriteFormat, adding the
 * matching LogLevel. Nothing is filtered or formatted on the way: tag, message, arguments and
 * context reach the derived handler unchanged, and it decides whether the call is written.
 */
#include "zavcore/logger/ACoreLoggerHandler.h"

namespace Zavrinto::Core {

void ACoreLoggerHandler::Verbose(LogTag tag, const LogMessage& message, LogContext context)
{
    Write(LogLevel::Verbose, tag, message, context);
}

// The format entries take the context before the message, the plain ones after it. WriteFormat and
// Write each keep the order of their callers.
void ACoreLoggerHandler::VerboseFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args)
{
    WriteFormat(LogLevel::Verbose, tag, context, message, args);
}

void ACoreLoggerHandler::Log(LogTag tag, const LogMessage& message, LogContext context)
{
    Write(LogLevel::Log, tag, message, context);
}

void ACoreLoggerHandler::LogFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args)
{
    WriteFormat(LogLevel::Log, tag, context, message, args);
}

void ACoreLoggerHandler::Info(LogTag tag, const LogMessage& message, LogContext context)
{
    Write(LogLevel::Info, tag, message, context);
}

void ACoreLoggerHandler::InfoFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args)
{
    WriteFormat(LogLevel::Info, tag, context, message, args);
}

void ACoreLoggerHandler::Warning(LogTag tag, const LogMessage& message, LogContext context)
{
    Write(LogLevel::Warning, tag, message, context);
}

void ACoreLoggerHandler::WarningFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args)
{
    WriteFormat(LogLevel::Warning, tag, context, message, args);
}

void ACoreLoggerHandler::Error(LogTag tag, const LogMessage& message, LogContext context)
{
    Write(LogLevel::Error, tag, message, context);
}

// Exceptions do not pass through here; a derived handler implements that entry itself.
void ACoreLoggerHandler::ErrorFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args)
{
    WriteFormat(LogLevel::Error, tag, context, message, args);
}

} // namespace Zavrinto::Core
