#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace Zavrinto::Modules {

enum class ReconnectReason {
    ConnectionTimeout = 0,
    ConnectionLost = 1,
    ClientOutOfDate = 2,
    Error = 3,
    DebugConsole = 4,
    ResumeFromBackground = 5
};
BOOST_DESCRIBE_ENUM(ReconnectReason, ConnectionTimeout, ConnectionLost, ClientOutOfDate, Error, DebugConsole,
                    ResumeFromBackground)

/// What any feature may ask of the application as a whole.
class IApplicationService {
public:
    virtual ~IApplicationService() = default;

    /// Drops every delayed call, service routine and hub subscription now, and boots anew in the next frame.
    virtual void Reload(ReconnectReason reason) = 0;
    virtual std::string GetAppVersion() const = 0;
    /// The package's version code; 0 where there is none.
    virtual int GetVersionCode() = 0;
    virtual std::string GetFullVersionString() = 0;
    virtual bool IsNetworkConnected() const = 0;
    virtual bool IsProductionAppIdentifier() const = 0;
    /// Shows an alert whose button quits.
    virtual void QuitApp() = 0;
};

} // namespace Zavrinto::Modules
