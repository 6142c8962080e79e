/*
 * Passes each log call to the handlers registered for its level. The handlers sit in one global
 * object with a list for each level, and one handler may be in several lists. Adding and removing
 * work on a single list or, through ChangeEveryLevel, on all of them. Logging goes through
 * Dispatch, which calls the handlers of one list in the order they were added.
 */
#include "zavcore/logger/CoreLogger.h"

#include "engine/runtime/Runtime.h"

#include <tuple>

namespace Zavrinto::Core {

namespace {

// The pointers are shared, so a handler that is in several lists lives at least until the last of
// them drops it.
template <class Level>
using HandlerList = std::vector<std::shared_ptr<Level>>;

struct LoggerHandlers {
    // The lists are picked by type with std::get, which compiles only while each level has an
    // interface type of its own.
    std::tuple<HandlerList<ICoreLoggerHandlerVerbose>, HandlerList<ICoreLoggerHandlerLog>,
               HandlerList<ICoreLoggerHandlerInfo>, HandlerList<ICoreLoggerHandlerWarning>,
               HandlerList<ICoreLoggerHandlerError>, HandlerList<ICoreLoggerHandlerException>>
        ByLevel;
};

template <class Level>
HandlerList<Level>& HandlersOf()
{
    return std::get<HandlerList<Level>>(Engine::Global<LoggerHandlers>().ByLevel);
}

/// Runs `change` on the list of every level, and tells whether it changed any.
template <class Change>
bool ChangeEveryLevel(Change change)
{
    bool changed = false;
    // The operator |= evaluates its right side even when changed is already true, so no list is
    // skipped. A short-circuiting || would stop at the first change.
    std::apply([&](auto&... lists) { ((changed |= change(lists)), ...); }, Engine::Global<LoggerHandlers>().ByLevel);
    return changed;
}

// Gives the class of the object itself and not of the interface it is seen through, so a handler
// compares equal in the list of every level.
std::type_index ClassOf(const ICoreLoggerHandlerBase& handler)
{
    return typeid(handler);
}

// The arguments are passed on as const references and not moved, because each handler in the list
// needs them. An exception from a handler ends the loop and reaches the code that logged, so the
// handlers after it miss that call.
template <class Level, class... Parameters, class... Args>
void Dispatch(void (Level::*entry)(Parameters...), const Args&... args)
{
    // When there is no handlers object, the call is dropped without a trace.
    const auto* handlers = Engine::TryGlobal<LoggerHandlers>();
    if (!handlers)
        return;
    for (const auto& handler : std::get<HandlerList<Level>>(handlers->ByLevel))
        ((*handler).*entry)(args...);
}

} // namespace

template <class Level>
bool CoreLogger::AddPartialHandler(std::shared_ptr<Level> loggerHandler)
{
    // Null is an ordinary case: AddHandler passes it for each level that the handler does not
    // implement.
    if (!loggerHandler)
        return false;
    auto& handlers = HandlersOf<Level>();
    // A list holds one handler of a class at most. A second instance is refused, even if it was
    // built with other settings.
    if (std::ranges::any_of(handlers, [&](const auto& other) { return ClassOf(*other) == ClassOf(*loggerHandler); }))
        return false;
    handlers.push_back(std::move(loggerHandler));
    return true;
}

template <class Level>
bool CoreLogger::RemoveHandler(std::type_index type)
{
    return std::erase_if(HandlersOf<Level>(), [&](const auto& handler) { return ClassOf(*handler) == type; }) > 0;
}

// The template bodies are in this source file, so other files can link only to the levels
// instantiated here. A new level needs a line in both groups as well as a list in LoggerHandlers.
template bool CoreLogger::AddPartialHandler(std::shared_ptr<ICoreLoggerHandlerVerbose>);
template bool CoreLogger::AddPartialHandler(std::shared_ptr<ICoreLoggerHandlerLog>);
template bool CoreLogger::AddPartialHandler(std::shared_ptr<ICoreLoggerHandlerInfo>);
template bool CoreLogger::AddPartialHandler(std::shared_ptr<ICoreLoggerHandlerWarning>);
template bool CoreLogger::AddPartialHandler(std::shared_ptr<ICoreLoggerHandlerError>);
template bool CoreLogger::AddPartialHandler(std::shared_ptr<ICoreLoggerHandlerException>);
template bool CoreLogger::RemoveHandler<ICoreLoggerHandlerVerbose>(std::type_index);
template bool CoreLogger::RemoveHandler<ICoreLoggerHandlerLog>(std::type_index);
template bool CoreLogger::RemoveHandler<ICoreLoggerHandlerInfo>(std::type_index);
template bool CoreLogger::RemoveHandler<ICoreLoggerHandlerWarning>(std::type_index);
template bool CoreLogger::RemoveHandler<ICoreLoggerHandlerError>(std::type_index);
template bool CoreLogger::RemoveHandler<ICoreLoggerHandlerException>(std::type_index);

bool CoreLogger::AddHandler(const std::shared_ptr<ICoreLoggerHandlerBase>& loggerHandler)
{
    // The list parameter only serves to deduce Level. For a handler that implements just the
    // Warning and Error interfaces, the other four casts give null and change nothing, two lists
    // grow, and the result is true. It is false only when no list took the handler.
    return ChangeEveryLevel([&]<class Level>(HandlerList<Level>&) {
        return AddPartialHandler(std::dynamic_pointer_cast<Level>(loggerHandler));
    });
}

bool CoreLogger::RemoveHandler(std::type_index type)
{
    // Only the exact class matches; handlers of classes derived from it stay registered.
    return ChangeEveryLevel([&]<class Level>(HandlerList<Level>&) { return RemoveHandler<Level>(type); });
}

bool CoreLogger::RemoveHandler(const ICoreLoggerHandlerBase& loggerHandler)
{
    // Removes by class and not by identity, so the argument may be another instance than the
    // registered one.
    return RemoveHandler(ClassOf(loggerHandler));
}

void CoreLogger::Verbose(LogTag tag, const LogMessage& message, LogContext context)
{
    Dispatch(&ICoreLoggerHandlerVerbose::Verbose, tag, message, context);
}

void CoreLogger::Log(LogTag tag, const LogMessage& message, LogContext context)
{
    Dispatch(&ICoreLoggerHandlerLog::Log, tag, message, context);
}

void CoreLogger::Info(LogTag tag, const LogMessage& message, LogContext context)
{
    Dispatch(&ICoreLoggerHandlerInfo::Info, tag, message, context);
}

void CoreLogger::Warning(LogTag tag, const LogMessage& message, LogContext context)
{
    Dispatch(&ICoreLoggerHandlerWarning::Warning, tag, message, context);
}

void CoreLogger::Error(LogTag tag, const LogMessage& message, LogContext context)
{
    Dispatch(&ICoreLoggerHandlerError::Error, tag, message, context);
}

void CoreLogger::Exception(LogTag tag, const std::exception& exception, LogContext context)
{
    Dispatch(&ICoreLoggerHandlerException::Exception, tag, exception, context);
}

void CoreLogger::FormatAt(LogLevel level, LogTag tag, LogContext context, std::string_view message, LogArgs args)
{
    switch (level) {
    case LogLevel::Verbose: return Dispatch(&ICoreLoggerHandlerVerbose::VerboseFormat, tag, context, message, args);
    case LogLevel::Log: return Dispatch(&ICoreLoggerHandlerLog::LogFormat, tag, context, message, args);
    case LogLevel::Info: return Dispatch(&ICoreLoggerHandlerInfo::InfoFormat, tag, context, message, args);
    case LogLevel::Warning: return Dispatch(&ICoreLoggerHandlerWarning::WarningFormat, tag, context, message, args);
    case LogLevel::Error:
    // A formatted call carries text but no exception object, so at the Exception level it goes to
    // the Error handlers, which see it as an ordinary error.
    case LogLevel::Exception: return Dispatch(&ICoreLoggerHandlerError::ErrorFormat, tag, context, message, args);
    }
}

} // namespace Zavrinto::Core
