#pragma once

#include "engine/core/Callback.h"
#include "engine/time/DateTime.h"

#include <memory>
#include <tuple>

namespace Zavrinto::Modules {

/// A call that the clock makes later. Its caller keeps the pointer only to cancel it.
class BaseDelayedCall {
public:
    explicit BaseDelayedCall(Engine::DateTime timeToExecute) : _timeToExecute(timeToExecute) {}
    virtual ~BaseDelayedCall() = default;

    Engine::DateTime TimeToExecute() const { return _timeToExecute; }
    virtual void ExecuteCallback() = 0;

private:
    Engine::DateTime _timeToExecute;
};

using DelayedCallPtr = std::shared_ptr<BaseDelayedCall>;

/// A callback with copies of its arguments.
template <class... Args>
class DelayedCall final : public BaseDelayedCall {
public:
    DelayedCall(Engine::Callback<Args...> callback, Engine::DateTime timeToExecute, Args... arguments)
        : BaseDelayedCall(timeToExecute), _callback(std::move(callback)), _arguments(std::move(arguments)...)
    {}

    void ExecuteCallback() override { std::apply(_callback, _arguments); }

private:
    Engine::Callback<Args...> _callback;
    std::tuple<Args...> _arguments;
};

} // namespace Zavrinto::Modules
