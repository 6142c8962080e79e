/*
 * Keeps one list of callbacks for each trigger and runs the lists in a fixed order. Per-frame
 * triggers go straight to Run, while RunEvery gathers time for the interval ones first.
 * Subscribing appends and unsubscribing only marks, so a running pass keeps its indexes, and Run
 * removes dead entries at its end.
 */
#include "modules/tick/TickProvider.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/time/Time.h"

#include <stdexcept>

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

constexpr std::size_t InitialCapacity = 64;

void SafeTriggerAction(const TickCallback& callback, float delta, TriggerType type)
{
    // One failing callback must not keep the others from running. Only exceptions derived from
    // std::exception are caught.
    try {
        callback.Call(delta);
    } catch (const std::exception& exception) {
        const std::string target = callback.Target ? ShortTypeName(*callback.Target) : "";
        Log::Error(Format("Failed to execute {0}::{1} at {2}.\nException is: {3}", target, callback.Method,
                          EnumName(type), exception.what()));
    }
}

} // namespace

TickProvider::TickProvider()
{
    for (TriggerList& list : _lists)
        list.Subscriptions.reserve(InitialCapacity);
}

void TickProvider::Subscribe(TickCallback callback, TriggerType type)
{
    TriggerList& list = ListOf(type);
    // Find skips removed entries, so a callback that is removed and added again within a pass gets
    // a new entry.
    if (!list.Find(callback))
        list.Subscriptions.push_back(std::make_unique<Subscription>(Subscription{std::move(callback)}));
}

void TickProvider::Unsubscribe(const TickCallback& callback, TriggerType type)
{
    // Erasing here could shift the list under a pass that is calling this.
    if (Subscription* subscription = ListOf(type).Find(callback))
        subscription->Removed = true;
}

void TickProvider::Tick()
{
    Tick(Time::DeltaTime(), Time::DeltaTime());
}

void TickProvider::Tick(float realTimeDelta, float gameTimeDelta)
{
    RunEvery(DelayOncePerSecond, TriggerType::OncePerSecondRealTime, realTimeDelta);
    Run(TriggerType::OncePerFrameRealTime, realTimeDelta);
    Run(TriggerType::OncePerFrameGameTime, gameTimeDelta);
    RunEvery(DelayOncePer200Ms, TriggerType::OncePer200MsGameTime, gameTimeDelta);
    RunEvery(DelayOncePerSecond, TriggerType::OncePerSecondGameTime, gameTimeDelta);
}

TickProvider::Subscription* TickProvider::TriggerList::Find(const TickCallback& callback) const
{
    for (const auto& subscription : Subscriptions) {
        if (subscription->IsLive() && subscription->Callback.Call == callback.Call)
            return subscription.get();
    }
    return nullptr;
}

TickProvider::TriggerList& TickProvider::ListOf(TriggerType type)
{
    // A negative value turns into a huge index, so the one check below covers both ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= _lists.size())
        throw std::out_of_range(Format("Parameter 'type' is out of range: {0}", static_cast<int>(type)));
    return _lists[index];
}

void TickProvider::RunEvery(float interval, TriggerType type, float delta)
{
    float& expiredTime = ListOf(type).ExpiredTime;
    expiredTime += delta;
    if (expiredTime < interval)
        return;
    // Passes the time really gathered, not the interval: 0.15 s and then 0.1 s call the 200 ms
    // trigger once with 0.25. A long frame also gives one call, not several.
    Run(type, expiredTime);
    expiredTime = 0;
}

void TickProvider::Run(TriggerType type, float delta)
{
    auto& subscriptions = ListOf(type).Subscriptions;
    // The size is read once and the walk goes down, so entries appended by a callback are not
    // reached in this pass.
    for (std::size_t index = subscriptions.size(); index-- > 0;) {
        if (subscriptions[index]->IsLive())
            SafeTriggerAction(subscriptions[index]->Callback, delta, type);
    }
    // Only now, so that no index shifts under the walk.
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
}

} // namespace Zavrinto::Modules
