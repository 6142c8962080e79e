#pragma once

#include "engine/math/Color.h"
#include "zavcore/logger/ICoreLoggerHandler.h"

namespace Zavrinto::Core {

/// An exception that knows where it was thrown. Handlers write the trace along with the message.
class IHasStackTrace {
public:
    virtual ~IHasStackTrace() = default;
    virtual std::string StackTrace() const = 0;
};

/// What the log handlers share.
struct CoreLoggerHelpers {
    /// "Null" for no message.
    static std::string GetString(const LogMessage& messageObj);
    /// Throws for a message that is neither text nor empty.
    static void RequireText(const LogMessage& message);
    /// The local time, as "[09:05:03.0420]".
    static std::string GetTimeStamp();
    /// Empty for an exception that carries none.
    static std::string GetStackTrace(const std::exception& exception);
};

/// For tooling that edits the logger settings.
struct CoreLoggerEngineHelpers {
    static Engine::Color GetDefaultColor();
    /// Makes a typed name usable as the name of a category or a tag.
    static std::string RemoveSpecialChars(std::string str);
};

} // namespace Zavrinto::Core
