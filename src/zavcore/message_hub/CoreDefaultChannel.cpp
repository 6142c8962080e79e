#include "zavcore/message_hub/CoreDefaultChannel.h"

#include "engine/core/Exceptions.h"
#include "zavcore/logger/CoreLogger.h"

#include <algorithm>

namespace Zavrinto::Core {

using Engine::Lifetime;
using Engine::Owner;

namespace {

template <class Callback>
auto FindCallback(CallbackList<Callback>& list, const Callback& callback)
{
    return std::ranges::find_if(list.Callbacks, [&](const auto& listed) { return *listed == callback; });
}

template <class Callback>
void AddOnce(CallbackList<Callback>& list, const Callback& callback)
{
    if (FindCallback(list, callback) == list.Callbacks.end())
        list.Callbacks.push_back(std::make_unique<Callback>(callback));
}

template <class Callback>
std::unique_ptr<Callback> TakeCallback(CallbackList<Callback>& list, const Callback& callback)
{
    const auto found = FindCallback(list, callback);
    if (found == list.Callbacks.end())
        return nullptr;
    auto taken = std::move(*found);
    list.Callbacks.erase(found);
    return taken;
}

template <class Callback, class Message>
[[gnu::always_inline]] inline void CallGuarded(const Callback& callback, const Message& message,
                                               std::vector<std::exception_ptr>& caughtExceptions)
{
    try {
        callback(message);
    } catch (...) {
        caughtExceptions.push_back(std::current_exception());
    }
}

void LogCaught(const std::exception_ptr& caught, const MessageView& message)
{
    const LogTag tag = CoreLoggerMessageBus::MessageBus_General;
    const LogContext context(message.Message, message.Type);
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& exception) {
        CoreLogger::Exception(tag, exception, context);
    } catch (...) {
        CoreLogger::Exception(tag, std::runtime_error("A subscriber threw something that is no exception."), context);
    }
}

} // namespace

/// Marks a delivery or a change of the tables. The outermost one frees what was retired meanwhile.
class CoreDefaultChannel::BusyScope {
public:
    explicit BusyScope(CoreDefaultChannel& channel) : _channel(channel) { ++_channel._busyDepth; }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope()
    {
        if (--_channel._busyDepth == 0 && !_channel._retired.empty()) [[unlikely]]
            _channel.FreeRetired();
    }

private:
    CoreDefaultChannel& _channel;
};

CoreDefaultChannel::CoreDefaultChannel(IMessageHubService* messageHubService)
{
    if (messageHubService)
        SetId(messageHubService->RegisterChannel(*this));
}

Lifetime CoreDefaultChannel::ResolveSubscriber(const Lifetime& target, const Owner* subscriber)
{
    if (!subscriber && target.Identity())
        return target;
    return RequireSubscriber(subscriber)->GetLifetime();
}

void CoreDefaultChannel::AddSubscription(const MessageCallback& callback, const Owner* subscriber)
{
    const BusyScope busy(*this);
    const Lifetime resolved = ResolveSubscriber(callback.Call.OwnerLifetime(), subscriber);
    SubscriberTable& table = _registeredSubscriberActions[callback.Type];
    DropDeadSubscribers(table);
    SubscriberTable::List* list = table.Find(resolved);
    AddOnce(list ? *list : table.Add(resolved), callback);
}

void CoreDefaultChannel::DropDeadSubscribers(SubscriberTable& table)
{
    for (const auto& list : table.Slots()) {
        if (list && !list->Subscriber.IsAlive())
            Retire(table.Take(list->Subscriber));
    }
}

void CoreDefaultChannel::RemoveSubscription(const MessageCallback& callback, const Owner* subscriber)
{
    const BusyScope busy(*this);
    const Lifetime resolved = ResolveSubscriber(callback.Call.OwnerLifetime(), subscriber);
    const auto found = _registeredSubscriberActions.find(callback.Type);
    if (found == _registeredSubscriberActions.end())
        return;
    SubscriberTable& table = found->second;
    SubscriberTable::List* list = table.Find(resolved);
    if (!list)
        return;

    Retire(TakeCallback(*list, callback));
    if (list->Callbacks.empty())
        Retire(table.Take(resolved));
    if (table.IsEmpty())
        _registeredSubscriberActions.erase(found);
}

void CoreDefaultChannel::RemoveSubscriber(const Owner* subscriber)
{
    const BusyScope busy(*this);
    const Lifetime& lifetime = Engine::Require(subscriber, "The subscriber").GetLifetime();
    for (auto& [type, table] : _registeredSubscriberActions)
        Retire(table.Take(lifetime));
}

void CoreDefaultChannel::ClearAllChannelSubscriptions()
{
    const BusyScope busy(*this);
    Retire(std::make_shared<decltype(_registeredSubscriberActions)>(std::exchange(_registeredSubscriberActions, {})));
}

void CoreDefaultChannel::FreeRetired()
{
    // Moved out first, since a captured object's destructor may use the channel.
    std::exchange(_retired, {}).clear();
}

void CoreDefaultChannel::Retire(std::shared_ptr<void> removed)
{
    if (removed)
        _retired.push_back(std::move(removed));
}

void CoreDefaultChannel::WatchAll(const WatchCallback& callback, const Owner* watcher)
{
    const Lifetime resolved = ResolveSubscriber(callback.OwnerLifetime(), watcher);
    auto* list = _registeredWatchActions.Find(resolved);
    if (!list) {
        list = &_registeredWatchActions.Add(resolved);
        ++_watcherTableVersion;
    }
    AddOnce(*list, callback);
}

void CoreDefaultChannel::UnWatch(const WatchCallback& callback, const Owner* watcher)
{
    const BusyScope busy(*this);
    const Lifetime resolved = ResolveSubscriber(callback.OwnerLifetime(), watcher);
    auto* list = _registeredWatchActions.Find(resolved);
    if (!list)
        return;
    Retire(TakeCallback(*list, callback));
    if (list->Callbacks.empty())
        RemoveWatcher(resolved);
}

void CoreDefaultChannel::UnWatchAll(const Owner* watcher)
{
    const BusyScope busy(*this);
    RemoveWatcher(Engine::Require(watcher, "The watcher").GetLifetime());
}

void CoreDefaultChannel::RemoveWatcher(const Lifetime& watcher)
{
    if (auto list = _registeredWatchActions.Take(watcher)) {
        Retire(std::move(list));
        ++_watcherTableVersion;
    }
}

void CoreDefaultChannel::Deliver(const MessageView& message)
{
    if (_muteCount > 0)
        return;

    const BusyScope busy(*this);
    CaughtExceptions caughtExceptions;
    PublishSubscriptionActions(message, caughtExceptions);
    if (!_registeredWatchActions.IsEmpty())
        PublishWatchActions(message, caughtExceptions);
    for (const auto& caught : caughtExceptions)
        LogCaught(caught, message);
}

void CoreDefaultChannel::PublishSubscriptionActions(const MessageView& message, CaughtExceptions& caughtExceptions)
{
    const auto found = _registeredSubscriberActions.find(message.Type);
    if (found == _registeredSubscriberActions.end())
        return;

    const auto& slots = found->second.Slots();
    const std::size_t first = _dueListCount;
    const std::size_t end = first + slots.size();
    if (_dueLists.size() < end)
        _dueLists.resize(end);
    std::ranges::transform(slots, _dueLists.begin() + first, [](const auto& list) { return list.get(); });

    _dueListCount = end;
    for (std::size_t turn = first; turn < end; ++turn) {
        const SubscriberTable::List* list = _dueLists[turn];
        if (!list)
            continue;
        // Nearly every subscriber has one callback, which needs no copy of its list.
        if (list->Callbacks.size() == 1)
            CallGuarded(list->Callbacks.front()->Call, *message.Message, caughtExceptions);
        else
            CallEach(*list, *message.Message, caughtExceptions);
    }
    _dueListCount = first;
}

void CoreDefaultChannel::CallEach(const SubscriberTable::List& list, const IMessage& message,
                                  CaughtExceptions& caughtExceptions)
{
    const std::size_t first = _dueCallbacks.size();
    for (const auto& callback : list.Callbacks)
        _dueCallbacks.push_back(callback.get());
    for (std::size_t turn = first; turn < _dueCallbacks.size(); ++turn)
        CallGuarded(_dueCallbacks[turn]->Call, message, caughtExceptions);
    _dueCallbacks.resize(first);
}

void CoreDefaultChannel::PublishWatchActions(const MessageView& message, CaughtExceptions& caughtExceptions)
{
    const int version = _watcherTableVersion;
    for (const auto& list : _registeredWatchActions.Slots()) {
        if (!list || !list->Subscriber.IsAlive())
            continue;
        std::vector<const WatchCallback*> callbacks;
        for (const auto& callback : list->Callbacks)
            callbacks.push_back(callback.get());
        for (const WatchCallback* callback : callbacks)
            CallGuarded(*callback, message, caughtExceptions);
        if (version != _watcherTableVersion)
            throw Engine::InvalidOperationException("The watchers changed while they were being called.");
    }
}

void CoreDefaultChannel::Mute()
{
    ++_muteCount;
}

void CoreDefaultChannel::Unmute()
{
    _muteCount = std::max(_muteCount - 1, 0);
}

} // namespace Zavrinto::Core
