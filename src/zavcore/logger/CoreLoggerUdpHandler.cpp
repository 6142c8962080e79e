/*
 * Sends each log call as one line of labelled fields to a UDP endpoint. All three kinds of call
 * are first turned into finished text and then meet in PrepareMessageToBeSend, which adds level,
 * tag, colour and call stack. The settings are asked only for the colour, so a tag without an
 * entry is sent too.
 */
#include "zavcore/logger/CoreLoggerUdpHandler.h"

#include "engine/core/Strings.h"
#include "zavcore/logger/CoreLoggerHelpers.h"

#include <boost/stacktrace/stacktrace.hpp>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

std::string CurrentCallStack()
{
    // Few enough to leave room for the message in a datagram.
    constexpr std::size_t MaxFrames = 16;
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace(0, MaxFrames));
}

} // namespace

CoreLoggerUdpHandler::CoreLoggerUdpHandler(const std::string& ip, int port)
    : _endpoint(ip, port), _loggerSO(LoggerSettingsSO::Instance())
{}

void CoreLoggerUdpHandler::Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext)
{
    // Unlike the console handler, this takes a message of any kind, not just text.
    PrepareMessageToBeSend(level, tag, FormatValue(message));
}

void CoreLoggerUdpHandler::WriteFormat(LogLevel level, LogTag tag, LogContext, std::string_view message, LogArgs args)
{
    // The placeholders are filled here, as the datagram has no field for arguments.
    PrepareMessageToBeSend(level, tag, FormatList(message, args));
}

void CoreLoggerUdpHandler::Exception(LogTag tag, const std::exception& exception, LogContext)
{
    PrepareMessageToBeSend(LogLevel::Exception, tag, exception.what());
}

void CoreLoggerUdpHandler::PrepareMessageToBeSend(LogLevel level, LogTag tag, std::string_view message) const
{
    // Null is normal here and only means the default colour.
    const TagSettings* settings = GetTagSettingsFromEnum(tag);
    const Color color = settings ? settings->Color : CoreLoggerEngineHelpers::GetDefaultColor();
    const std::string colorText = Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.R, color.G, color.B, color.A);
    // Listeners expect the value's name under [Category], and its enumeration under [Tag].
    _endpoint.Send(Format("[Level]:{0}|[Category]:{1}|[Tag]:{2}|[Color]:{3}|[Content]:{4}|[Stacktrace]:{5}|",
                          Strings::ToLower(EnumName(level)), tag.Name(), tag.EnumFullName(), colorText, message,
                          CurrentCallStack()));
}

const TagSettings* CoreLoggerUdpHandler::GetTagSettingsFromEnum(LogTag tag) const
{
    // The first underscore splits the name: "Engine_Debug" gives category "Engine" and tag
    // "Debug", and "A_B_C" gives "A" and "B_C".
    const auto underscore = tag.Name().find('_');
    if (!_loggerSO || underscore == std::string::npos)
        return nullptr;
    const auto& categories = _loggerSO->LoggerCategories;
    const auto category =
        std::ranges::find(categories, tag.Name().substr(0, underscore), &LoggerCategory::CategoryName);
    if (category == categories.end())
        return nullptr;
    const auto& entries = category->TagSettingsEntries;
    const auto entry = std::ranges::find(entries, tag.Name().substr(underscore + 1), &TagSettings::TagName);
    // The settings own the entry, so the pointer is meant for immediate use and not for keeping.
    return entry == entries.end() ? nullptr : entry->get();
}

} // namespace Zavrinto::Core
