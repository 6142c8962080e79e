#pragma once

#include "modules/clock/DelayedCall.h"

namespace Zavrinto::Modules {

/// Makes calls at a later server time. A time in the past means the next frame. No call survives a reload.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DelayedCallPtr DelaySingleCall(Engine::Callback<> callback, Engine::TimeSpan delay) = 0;

    template <class... Args>
    DelayedCallPtr DelaySingleCall(std::type_identity_t<Engine::Callback<Args...>> callback,
                                   Engine::DateTime timeToExecute, Args... arguments)
    {
        auto call = std::make_shared<DelayedCall<Args...>>(std::move(callback), timeToExecute, std::move(arguments)...);
        AddDelayedCall(call);
        return call;
    }

    /// Ignores a call that is not pending, and null.
    virtual void RemoveDelayedCall(const DelayedCallPtr& call) = 0;
    virtual void RemoveAllDelayedCalls() = 0;

protected:
    virtual void AddDelayedCall(DelayedCallPtr call) = 0;
};

} // namespace Zavrinto::Modules
