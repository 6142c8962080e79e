#pragma once

#include "modules/clock/IClock.h"

#include <deque>

namespace Zavrinto::Modules {

class IDateTimeProvider;
class ITickProvider;

/// Runs calls at a later server time, the earliest first and at most one per frame. Owned by the application's context.
/// A call is removed before it runs, so it may schedule or cancel others.
class Clock final : public IClock, public Engine::Owner {
public:
    Clock(ITickProvider& tickProvider, IDateTimeProvider& dateTimeProvider);

    using IClock::DelaySingleCall;
    DelayedCallPtr DelaySingleCall(Engine::Callback<> callback, Engine::TimeSpan delay) override;
    void RemoveDelayedCall(const DelayedCallPtr& call) override;
    void RemoveAllDelayedCalls() override;

private:
    void AddDelayedCall(DelayedCallPtr call) override;
    void Tick();

    IDateTimeProvider& _dateTimeProvider;
    std::deque<DelayedCallPtr> _delayedCalls;
};

} // namespace Zavrinto::Modules
