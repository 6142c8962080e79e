#pragma once

#include "engine/core/Callback.h"

#include <boost/describe/enum.hpp>
#include <typeinfo>

namespace Zavrinto::Modules {

enum class TriggerType {
    OncePerFrameGameTime = 0,
    OncePerSecondGameTime = 1,
    OncePer200MsGameTime = 2,
    OncePerFrameRealTime = 3,
    OncePerSecondRealTime = 4
};
BOOST_DESCRIBE_ENUM(TriggerType, OncePerFrameGameTime, OncePerSecondGameTime, OncePer200MsGameTime,
                    OncePerFrameRealTime, OncePerSecondRealTime)

/// `{this, &Countdown::OnTick}`, with the names by which a failure is reported. The function takes the elapsed
/// seconds, or nothing. Without a `method` name it goes by that of the function that subscribed it.
struct TickCallback {
    template <std::derived_from<Engine::Owner> T, class F>
    TickCallback(T* owner, F function, const char* method = __builtin_FUNCTION())
        : Call(owner, std::move(function)), Target(&typeid(*owner)), Method(method)
    {}
    TickCallback(Engine::Callback<float> call, const char* method = __builtin_FUNCTION())
        : Call(std::move(call)), Method(method)
    {}

    Engine::Callback<float> Call;
    const std::type_info* Target = nullptr;
    const char* Method;
};

/// Calls its subscribers every frame or at an interval, the newest first. A subscription outlasts a reload, but not
/// its owner. Both calls throw for a trigger that is none of the five.
class ITickProvider {
public:
    virtual ~ITickProvider() = default;

    /// Adds nothing when that trigger has the callback already.
    virtual void Subscribe(TickCallback callback, TriggerType type) = 0;
    virtual void Unsubscribe(const TickCallback& callback, TriggerType type) = 0;
};

/// A tick provider that its holder steps.
class ITickProviderTickable : public ITickProvider {
public:
    virtual void Tick() = 0;
};

/// The tick provider that never calls anybody.
class TickProviderEmpty final : public ITickProviderTickable {
public:
    void Subscribe(TickCallback, TriggerType) override {}
    void Unsubscribe(const TickCallback&, TriggerType) override {}
    void Tick() override {}
};

} // namespace Zavrinto::Modules
