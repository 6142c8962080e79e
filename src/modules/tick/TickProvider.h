#pragma once

#include "engine/container/Lifecycle.h"
#include "modules/tick/ITickProvider.h"

#include <array>
#include <memory>
#include <vector>

namespace Zavrinto::Modules {

/// The game's one fan-out of the frame, owned by the application's context. A pass allocates nothing.
/// A callback may subscribe and unsubscribe others: an added one waits for the next pass, a removed one is not called.
class TickProvider final : public ITickProvider, public Engine::ITickable {
public:
    static constexpr float DelayOncePerSecond = 1.0f;
    static constexpr float DelayOncePer200Ms = 0.2f;

    TickProvider();

    void Subscribe(TickCallback callback, TriggerType type) override;
    void Unsubscribe(const TickCallback& callback, TriggerType type) override;

    void Tick() override;
    void Tick(float realTimeDelta, float gameTimeDelta);

private:
    struct Subscription {
        TickCallback Callback;
        bool Removed = false;

        bool IsLive() const { return !Removed && Callback.Call; }
    };
    struct TriggerList {
        /// On the heap, so that a running callback stays in place when the list grows.
        std::vector<std::unique_ptr<Subscription>> Subscriptions;
        float ExpiredTime = 0;

        Subscription* Find(const TickCallback& callback) const;
    };

    TriggerList& ListOf(TriggerType type);
    void RunEvery(float interval, TriggerType type, float delta);
    void Run(TriggerType type, float delta);

    std::array<TriggerList, 5> _lists;
};

} // namespace Zavrinto::Modules
