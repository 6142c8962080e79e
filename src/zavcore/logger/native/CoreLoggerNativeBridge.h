/*
 * Declares the component that receives native log lines and the method names it answers to; a line
 * passes through ParseMessage to become a tag and a message.
 */
#pragma once

#include "engine/device/NativeBridge.h"
#include "engine/scene/Component.h"
#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

/// The names under which native code calls the bridge.
struct CoreLoggerNativeExposedApi {
    // Compared as a whole with the incoming method name, so a change here needs the same change on
    // the native side.
    static constexpr std::string_view Verbose = "Native_CoreLogger_Verbose";
    static constexpr std::string_view Log = "Native_CoreLogger_Log";
    static constexpr std::string_view Info = "Native_CoreLogger_Info";
    static constexpr std::string_view Warning = "Native_CoreLogger_Warning";
    static constexpr std::string_view Error = "Native_CoreLogger_Error";
};

/// Passes native log lines, "enumeration|value|message", on to CoreLogger.
class CoreLoggerNativeBridge final : public Engine::Component, public Engine::INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& msg) override;

private:
    struct NativeLoggerParsedMessage {
        // Empty when the line lacks a bar, or its type or value is unknown.
        std::optional<LogTag> EnumType;
        std::string Message;
    };

    NativeLoggerParsedMessage ParseMessage(const std::string& nativeMessage);
    const LoggerTag* GetEnumType(const std::string& enumClassFullName);

    // Full type name to enumeration. The pointers are borrowed, so the enumerations must outlive
    // the bridge.
    std::unordered_map<std::string, const LoggerTag*> _loggerTagType;
};

} // namespace Zavrinto::Core
