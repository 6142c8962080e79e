#pragma once

#include "engine/core/Format.h"

#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class Owner;

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Where the engine's log goes. `context` is the object that the line is about, or null.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    /// Always formats, also without arguments. Lines may carry <color> markup.
    virtual void LogFormat(LogType type, const Owner* context, std::string_view format,
                           std::span<const FormatArg> args) = 0;
    virtual void LogException(const std::exception& exception, const Owner* context) = 0;
};

/// The engine's log, for the main thread. The default handler writes to Runtime::Logged and to standard error.
namespace Log {

std::shared_ptr<ILogHandler> Handler();
/// Null brings back the default. A replacement ends with the Runtime.
void SetHandler(std::shared_ptr<ILogHandler> handler);

void Info(std::string_view message, const Owner* context = nullptr);
void Warning(std::string_view message, const Owner* context = nullptr);
void Error(std::string_view message, const Owner* context = nullptr);
void Exception(const std::exception& exception, const Owner* context = nullptr);

} // namespace Log

/// Runs `body`, and logs whatever it throws. False when it threw.
template <class F>
bool RunGuarded(F&& body, const Owner* context = nullptr)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, context);
        return false;
    } catch (...) {
        Log::Error("Something that is not an exception was thrown.", context);
        return false;
    }
}

} // namespace Engine
