/*
 * Notes crash-report calls as text and answers dependency checks from the Messages phase, not
 * inside the request. HandledException gets the name of the class actually thrown, because typeid
 * on a reference to a polymorphic type looks at the object.
 */
#include "engine/device/CrashReportLibrary.h"

#include "engine/core/EnumNames.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

// EnumName in SetLogLevel relies on this description.
BOOST_DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

HandledException::HandledException(const std::exception& exception)
    : TypeName(ShortTypeName(typeid(exception))), Message(exception.what())
{}

CrashReportLibrary::CrashReportLibrary()
{
    Runtime::Current().On(FramePhase::Messages).Add(this, &CrashReportLibrary::AnswerChecks);
}

void CrashReportLibrary::SetLogLevel(LogType level)
{
    Record("SetLogLevel " + EnumName(level));
}

void CrashReportLibrary::CheckAndFixDependenciesAsync(Callback<DependencyStatus> done)
{
    _checks.push_back(std::move(done));
}

void CrashReportLibrary::AnswerChecks()
{
    // The list is emptied before the callbacks run, so a check requested by one of them waits for
    // the next frame and can't upset this loop. Status is read now, not at the request.
    for (const auto& done : std::exchange(_checks, {}))
        done(Status);
}

void CrashReportLibrary::Log(const std::string& message)
{
    Record("Log " + message);
}

void CrashReportLibrary::LogException(const HandledException& exception)
{
    Record("LogException " + exception.TypeName + ": " + exception.Message);
}

void CrashReportLibrary::SetUserId(const std::string& userId)
{
    Record("SetUserId " + userId);
}

void CrashReportLibrary::SetCustomKey(const std::string& key, const std::string& value)
{
    Record("SetCustomKey " + key + "=" + value);
}

} // namespace Engine
