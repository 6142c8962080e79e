#pragma once

#include "zavcore/logger/ICoreLoggerHandler.h"

#include <memory>
#include <typeindex>

/// Wraps a call of a level below Error: `CORE_DEBUG_LOG(Warning(tag, "text"))`.
/// Without the DEBUG switch neither the call nor its arguments are evaluated.
#ifdef DEBUG
#define CORE_DEBUG_LOG(...) ::Zavrinto::Core::CoreLogger::__VA_ARGS__
#else
#define CORE_DEBUG_LOG(...) (false ? ::Zavrinto::Core::CoreLogger::__VA_ARGS__ : void())
#endif

namespace Zavrinto::Core {

/// Passes each call to the handlers of its level, in the order they were added. It filters, formats and catches
/// nothing. Outside the logger itself, Verbose, Log, Info and Warning are called through CORE_DEBUG_LOG.
class CoreLogger {
public:
    /// For every level that it implements. A level refuses a second handler of one class; false when all did.
    static bool AddHandler(const std::shared_ptr<ICoreLoggerHandlerBase>& loggerHandler);
    /// Removal goes by class, not by instance.
    static bool RemoveHandler(std::type_index type);
    static bool RemoveHandler(const ICoreLoggerHandlerBase& loggerHandler);

    /// `Level` is one of the six level interfaces.
    template <class Level>
    static bool AddPartialHandler(std::shared_ptr<Level> loggerHandler);
    template <class Level>
    static bool RemoveHandler(std::type_index type);

    static void Verbose(LogTag tag, const LogMessage& message, LogContext context = {});
    static void Log(LogTag tag, const LogMessage& message, LogContext context = {});
    static void Info(LogTag tag, const LogMessage& message, LogContext context = {});
    static void Warning(LogTag tag, const LogMessage& message, LogContext context = {});
    static void Error(LogTag tag, const LogMessage& message, LogContext context = {});
    static void Exception(LogTag tag, const std::exception& exception, LogContext context = {});

    static void VerboseFormat(LogTag tag, LogContext context, std::string_view message, const auto&... args)
    {
        FormatAt(LogLevel::Verbose, tag, context, message, Pack(args...));
    }
    static void LogFormat(LogTag tag, LogContext context, std::string_view message, const auto&... args)
    {
        FormatAt(LogLevel::Log, tag, context, message, Pack(args...));
    }
    static void InfoFormat(LogTag tag, LogContext context, std::string_view message, const auto&... args)
    {
        FormatAt(LogLevel::Info, tag, context, message, Pack(args...));
    }
    static void WarningFormat(LogTag tag, LogContext context, std::string_view message, const auto&... args)
    {
        FormatAt(LogLevel::Warning, tag, context, message, Pack(args...));
    }
    static void ErrorFormat(LogTag tag, LogContext context, std::string_view message, const auto&... args)
    {
        FormatAt(LogLevel::Error, tag, context, message, Pack(args...));
    }

    /// The Format entry of `level`, for arguments that are in a list already.
    static void FormatAt(LogLevel level, LogTag tag, LogContext context, std::string_view message, LogArgs args);

private:
    template <class... Args>
    static std::array<Engine::FormatArg, sizeof...(Args)> Pack(const Args&... args)
    {
        return {Engine::FormatArg(args)...};
    }
};

} // namespace Zavrinto::Core
