#pragma once

#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Modules {

/// The device's clock, shifted to the server's. Owned by the application's context.
class DateTimeProvider final : public IDateTimeProvider {
public:
    Engine::TimeSpan ClientServerDelta() const override { return _clientServerDelta; }
    Engine::DateTime UtcNow() const override;
    void SetCurrentServerTime(Engine::DateTime serverTime) override;

private:
    Engine::TimeSpan _clientServerDelta;
};

} // namespace Zavrinto::Modules
