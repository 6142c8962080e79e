#pragma once

#include "engine/net/UdpEndpoint.h"
#include "zavcore/logger/ACoreLoggerHandler.h"
#include "zavcore/logger/LoggerSettingsSO.h"

namespace Zavrinto::Core {

/// Sends every call, whatever the switches say, as one datagram to a log listener. One that cannot be sent is lost.
class CoreLoggerUdpHandler final : public ACoreLoggerHandler {
public:
    /// Throws unless `ip` is a numeric IPv4 address.
    CoreLoggerUdpHandler(const std::string& ip, int port);

    void Exception(LogTag tag, const std::exception& exception, LogContext context) override;

private:
    void Write(LogLevel level, LogTag tag, const LogMessage& message, LogContext context) override;
    void WriteFormat(LogLevel level, LogTag tag, LogContext context, std::string_view message, LogArgs args) override;
    void PrepareMessageToBeSend(LogLevel level, LogTag tag, std::string_view message) const;
    const TagSettings* GetTagSettingsFromEnum(LogTag tag) const;

    Engine::UdpEndpoint _endpoint;
    std::shared_ptr<LoggerSettingsSO> _loggerSO;
};

} // namespace Zavrinto::Core
