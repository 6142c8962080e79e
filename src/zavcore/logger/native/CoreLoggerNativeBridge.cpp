/*
 * Turns a native call, made of a method name and a line of text, into a call on CoreLogger.
 * OnNativeMessage picks the forwarder by name, ParseMessage cuts the line in three, and
 * GetEnumType and FindValue make a LogTag of the first two parts. Without a tag the line is not
 * forwarded.
 */
#include "zavcore/logger/native/CoreLoggerNativeBridge.h"

#include "engine/core/Log.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/logger/CoreLoggerTags.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

namespace {

using Api = CoreLoggerNativeExposedApi;
using Forward = void (*)(LogTag, const std::string&);

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Error calls CoreLogger directly and so does not depend on what CORE_DEBUG_LOG expands
// to.
constexpr std::pair<std::string_view, Forward> Callbacks[] = {
    {Api::Verbose, [](LogTag tag, const std::string& text) { CORE_DEBUG_LOG(Verbose(tag, text)); }},
    {Api::Log, [](LogTag tag, const std::string& text) { CORE_DEBUG_LOG(Log(tag, text)); }},
    {Api::Info, [](LogTag tag, const std::string& text) { CORE_DEBUG_LOG(Info(tag, text)); }},
    {Api::Warning, [](LogTag tag, const std::string& text) { CORE_DEBUG_LOG(Warning(tag, text)); }},
    {Api::Error, [](LogTag tag, const std::string& text) { CoreLogger::Error(tag, text); }},
};

// The value is the name's position, so this relies on enumerations that count from 0 without gaps:
// in {A, B, C}, "B" gives 1. The match is exact, including case.
std::optional<LogTag> FindValue(const LoggerTag& enumeration, const std::string& name)
{
    const auto& names = enumeration.ValueNames();
    if (const auto found = std::ranges::find(names, name); found != names.end())
        return LogTag(enumeration, static_cast<int>(found - names.begin()));
    Engine::Log::Warning(fmt::format("[NativeLogger] Could not parse: {}.{}\nCheck that the native tags match the "
                                     "enumeration. It has no such value.",
                                     enumeration.FullName(), name));
    return std::nullopt;
}

} // namespace

bool CoreLoggerNativeBridge::OnNativeMessage(std::string_view method, const std::string& msg)
{
    for (const auto& [name, forward] : Callbacks) {
        if (name != method)
            continue;
        if (const auto parsed = ParseMessage(msg); parsed.EnumType)
            forward(*parsed.EnumType, parsed.Message);
        // True means that the method name is known, even when the line could not be parsed and was
        // dropped.
        return true;
    }
    return false;
}

CoreLoggerNativeBridge::NativeLoggerParsedMessage CoreLoggerNativeBridge::ParseMessage(const std::string& nativeMessage)
{
    const auto first = nativeMessage.find('|');
    // A missing first bar makes `second` npos too, so one test covers both. In "Tags|Load|a|b" the
    // bars are at 4 and 9, which gives "Tags", "Load" and the message "a|b": later bars belong to
    // the message.
    const auto second = first == std::string::npos ? first : nativeMessage.find('|', first + 1);
    if (second == std::string::npos)
        return {};

    const LoggerTag* enumeration = GetEnumType(nativeMessage.substr(0, first));
    if (!enumeration)
        return {};
    return {FindValue(*enumeration, nativeMessage.substr(first + 1, second - first - 1)),
            nativeMessage.substr(second + 1)};
}

const LoggerTag* CoreLoggerNativeBridge::GetEnumType(const std::string& enumClassFullName)
{
    if (const auto cached = _loggerTagType.find(enumClassFullName); cached != _loggerTagType.end())
        return cached->second;
    const LoggerTag* enumeration = LoggerTag::Find(enumClassFullName);
    // Only types that were found are cached, so an unknown name is looked up, and warned about,
    // each time it comes.
    if (enumeration)
        _loggerTagType.emplace(enumClassFullName, enumeration);
    else
        Engine::Log::Warning("[NativeLogger] Could not find type: " + enumClassFullName);
    return enumeration;
}

} // namespace Zavrinto::Core
