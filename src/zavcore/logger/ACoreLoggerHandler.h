/*
 * Reduces a log handler to three overrides: Write, WriteFormat and Exception. The entries for the
 * single levels are final, so a derived class tells levels apart only by the LogLevel it is given.
 */
#pragma once

#include "zavcore/logger/ICoreLoggerHandler.h"

namespace Zavrinto::Core {

/// Base of the handlers that treat all levels alike: it funnels the ten text entries into two.
class ACoreLoggerHandler : public ICoreLoggerHandler {
public:
    void Verbose(LogTag tag, const LogMessage& message, LogContext context) final;
    void VerboseFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) final;
    void Log(LogTag tag, const LogMessage& message, LogContext context) final;
    void LogFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) final;
    void Info(LogTag tag, const LogMessage& message, LogContext context) final;
    void InfoFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) final;
    void Warning(LogTag tag, const LogMessage& message, LogContext context) final;
    void WarningFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) final;
    void Error(LogTag tag, const LogMessage& message, LogContext context) final;
    void ErrorFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) final;

protected:
    // Gets the message before it is turned into text, so an override can drop a call by tag and
    // level without paying for the formatting.
    virtual void Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext context) = 0;
    // Here the message is a pattern with items such as {0}, which args fill; args may be empty.
    virtual void WriteFormat(LogLevel level, LogTag tag, LogContext context, std::string_view message,
                             LogArgs args) = 0;
};

} // namespace Zavrinto::Core
