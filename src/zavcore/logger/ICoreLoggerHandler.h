#pragma once

#include "engine/core/Format.h"
#include "engine/core/Owner.h"
#include "engine/core/TypeName.h"
#include "zavcore/logger/LogTag.h"

#include <exception>

namespace Zavrinto::Core {

enum class LogLevel { Verbose, Log, Info, Warning, Error, Exception };
BOOST_DESCRIBE_ENUM(LogLevel, Verbose, Log, Info, Warning, Error, Exception)

/// Usually text; empty for "no message".
using LogMessage = Engine::FormatArg;
using LogArgs = std::span<const Engine::FormatArg>;

/// The object that a log line is about, if any. Valid only during the logging call.
struct LogContext {
    LogContext() = default;
    LogContext(std::nullptr_t) {}
    LogContext(const void* object, Engine::TypeId type) : Object(object), Type(type) {}

    template <class T>
    LogContext(const T* object) : LogContext(object, Engine::TypeIdOf<T>())
    {
        if constexpr (std::is_base_of_v<Engine::Owner, T>)
            EngineObject = object;
    }

    const void* Object = nullptr;
    Engine::TypeId Type = nullptr;
    /// Set only for an object that the engine's log can point at.
    const Engine::Owner* EngineObject = nullptr;
};

/// A handler receives the levels whose interfaces it implements. It must not add or remove handlers while it is called.
class ICoreLoggerHandlerBase {
public:
    virtual ~ICoreLoggerHandlerBase() = default;
};

class ICoreLoggerHandlerVerbose : public virtual ICoreLoggerHandlerBase {
public:
    virtual void Verbose(LogTag tag, const LogMessage& message, LogContext context) = 0;
    virtual void VerboseFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) = 0;
};

class ICoreLoggerHandlerLog : public virtual ICoreLoggerHandlerBase {
public:
    virtual void Log(LogTag tag, const LogMessage& message, LogContext context) = 0;
    virtual void LogFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) = 0;
};

class ICoreLoggerHandlerInfo : public virtual ICoreLoggerHandlerBase {
public:
    virtual void Info(LogTag tag, const LogMessage& message, LogContext context) = 0;
    virtual void InfoFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) = 0;
};

class ICoreLoggerHandlerWarning : public virtual ICoreLoggerHandlerBase {
public:
    virtual void Warning(LogTag tag, const LogMessage& message, LogContext context) = 0;
    virtual void WarningFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) = 0;
};

class ICoreLoggerHandlerError : public virtual ICoreLoggerHandlerBase {
public:
    virtual void Error(LogTag tag, const LogMessage& message, LogContext context) = 0;
    virtual void ErrorFormat(LogTag tag, LogContext context, std::string_view message, LogArgs args) = 0;
};

class ICoreLoggerHandlerException : public virtual ICoreLoggerHandlerBase {
public:
    virtual void Exception(LogTag tag, const std::exception& exception, LogContext context) = 0;
};

/// A handler of every level.
class ICoreLoggerHandler : public ICoreLoggerHandlerVerbose,
                           public ICoreLoggerHandlerLog,
                           public ICoreLoggerHandlerInfo,
                           public ICoreLoggerHandlerWarning,
                           public ICoreLoggerHandlerError,
                           public ICoreLoggerHandlerException {};

} // namespace Zavrinto::Core
