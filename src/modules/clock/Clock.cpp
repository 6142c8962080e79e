/*
 * Keeps pending calls in a queue sorted by due time and runs them from a per-frame tick. Since the
 * front is the earliest, the tick needs to look at that one alone.
 */
#include "modules/clock/Clock.h"

#include "modules/clock/IDateTimeProvider.h"
#include "modules/tick/ITickProvider.h"

#include <algorithm>

namespace Zavrinto::Modules {

Clock::Clock(ITickProvider& tickProvider, IDateTimeProvider& dateTimeProvider) : _dateTimeProvider(dateTimeProvider)
{
    tickProvider.Subscribe({this, &Clock::Tick, "Tick"}, TriggerType::OncePerFrameGameTime);
}

DelayedCallPtr Clock::DelaySingleCall(Engine::Callback<> callback, Engine::TimeSpan delay)
{
    return DelaySingleCall(std::move(callback), _dateTimeProvider.UtcNow() + delay);
}

void Clock::RemoveDelayedCall(const DelayedCallPtr& call)
{
    std::erase(_delayedCalls, call);
}

void Clock::RemoveAllDelayedCalls()
{
    _delayedCalls.clear();
}

void Clock::AddDelayedCall(DelayedCallPtr call)
{
    // Stops at the first strictly later call, so equal times run in the order they were added: a
    // new 8 in 5, 8, 9 goes between 8 and 9.
    const auto firstLater = std::ranges::find_if(
        _delayedCalls, [&](const DelayedCallPtr& other) { return other->TimeToExecute() > call->TimeToExecute(); });
    _delayedCalls.insert(firstLater, std::move(call));
}

void Clock::Tick()
{
    if (_delayedCalls.empty() || _delayedCalls.front()->TimeToExecute() > _dateTimeProvider.UtcNow())
        return;
    // The local pointer keeps the call alive while it runs, and the emptied slot must be popped
    // before the callback can change the queue.
    const DelayedCallPtr call = std::move(_delayedCalls.front());
    _delayedCalls.pop_front();
    call->ExecuteCallback();
}

} // namespace Zavrinto::Modules
