/*
 * Routes the engine's own log through CoreLogger and back to the console. An engine line reaches
 * the redirect, which passes it to CoreLogger, whose console handler writes it to the handler that
 * the engine had before.
 */
#include "zavcore/logger/CoreLoggerEngineRedirect.h"

#include "engine/runtime/Runtime.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/logger/CoreLoggerEngineHandler.h"
#include "zavcore/logger/CoreLoggerTags.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

struct RedirectState {
    bool IsEnabled = false;
};

} // namespace

void CoreLoggerEngineRedirect::Enable()
{
    Global<RedirectState>().IsEnabled = true;
    CoreLogger::AddHandler(std::make_shared<CoreLoggerEngineHandler>(Log::Handler()));
    // Must come after the line above, which fetches the engine's former handler. In the other
    // order the console handler would write into the redirect, and each line would go round in a
    // circle.
    Log::SetHandler(std::make_shared<CoreLoggerEngineRedirect>());
}

bool CoreLoggerEngineRedirect::IsEnabled()
{
    const auto* state = TryGlobal<RedirectState>();
    return state && state->IsEnabled;
}

void CoreLoggerEngineRedirect::LogFormat(LogType logType, const Owner* context, std::string_view format,
                                         std::span<const FormatArg> args)
{
    const LogTag tag = EngineRedirectCategory::Engine_Debug;
    switch (logType) {
    case LogType::Error:
    case LogType::Assert:
    // The Exception level takes an exception object and has no format call, so formatted lines of
    // that type go out as errors.
    case LogType::Exception: return CoreLogger::FormatAt(LogLevel::Error, tag, context, format, args);
    case LogType::Warning: return CoreLogger::FormatAt(LogLevel::Warning, tag, context, format, args);
    case LogType::Log: return CoreLogger::FormatAt(LogLevel::Log, tag, context, format, args);
    }
}

void CoreLoggerEngineRedirect::LogException(const std::exception& exception, const Owner* context)
{
    CoreLogger::Exception(EngineRedirectCategory::Engine_Debug, exception, context);
}

} // namespace Zavrinto::Core
