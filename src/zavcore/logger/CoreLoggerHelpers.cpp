/*
 * Small conversions for the log handlers and for settings tooling: message to text, time to stamp,
 * exception to trace, typed name to plain name. They keep no state.
 */
#include "zavcore/logger/CoreLoggerHelpers.h"

#include "engine/time/Time.h"

#include <cctype>
#include <stdexcept>

namespace Zavrinto::Core {

std::string CoreLoggerHelpers::GetString(const LogMessage& messageObj)
{
    return std::holds_alternative<std::monostate>(messageObj.Value) ? "Null" : Engine::FormatValue(messageObj);
}

void CoreLoggerHelpers::RequireText(const LogMessage& message)
{
    if (!std::holds_alternative<std::string>(message.Value) && !std::holds_alternative<std::monostate>(message.Value))
        throw std::invalid_argument("The message is not text.");
}

std::string CoreLoggerHelpers::GetTimeStamp()
{
    return "[" + Engine::Time::LocalNow().ToString("HH:mm:ss.ffff") + "]";
}

std::string CoreLoggerHelpers::GetStackTrace(const std::exception& exception)
{
    // A cast across to an unrelated base, which succeeds only if the thrown class derives from
    // IHasStackTrace as well.
    const auto* traced = dynamic_cast<const IHasStackTrace*>(&exception);
    return traced ? traced->StackTrace() : "";
}

Engine::Color CoreLoggerEngineHelpers::GetDefaultColor()
{
    return Engine::Color::Parse("#B2B2B2FF").value();
}

std::string CoreLoggerEngineHelpers::RemoveSpecialChars(std::string str)
{
    constexpr std::string_view Special = ",_%#@!-+.$;";
    // The cast matters, since isdigit is undefined for negative char values. "3D_View 2" loses its
    // leading digit here and becomes "DView2" below; the underscore goes because it separates
    // category from tag.
    if (!str.empty() && std::isdigit(static_cast<unsigned char>(str.front())))
        str.erase(0, 1);
    std::erase_if(str, [&](unsigned char c) { return std::isspace(c) || Special.find(char(c)) != Special.npos; });
    return str;
}

} // namespace Zavrinto::Core
