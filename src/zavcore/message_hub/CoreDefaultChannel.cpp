/*
 * Keeps one table per message type, with a list of callbacks per subscriber, and a single table
 * for watchers. Deliver calls the subscribers of the message's type, then the watchers, and logs
 * what they threw at the end. Callbacks may change the tables meanwhile, so whatever is taken out
 * goes through Retire into `_retired` and is destroyed when the outermost BusyScope ends. Methods
 * that take something out therefore open a BusyScope before they touch a table.
 */
#include "zavcore/message_hub/CoreDefaultChannel.h"

#include "engine/core/Exceptions.h"
#include "zavcore/logger/CoreLogger.h"

#include <algorithm>

namespace Zavrinto::Core {

using Engine::Lifetime;
using Engine::Owner;

namespace {

// The two overloads let FindCallback compare entries held by value and entries held by pointer
// alike.
const MessageCallback& Stored(const MessageCallback& entry)
{
    return entry;
}

const WatchCallback& Stored(const std::unique_ptr<WatchCallback>& entry)
{
    return *entry;
}

template <class Entry, class Callback>
auto FindCallback(CallbackList<Entry>& list, const Callback& callback)
{
    return std::ranges::find_if(list.Callbacks, [&](const Entry& listed) { return Stored(listed) == callback; });
}

void AddOnce(CallbackList<MessageCallback>& list, const MessageCallback& callback)
{
    if (FindCallback(list, callback) == list.Callbacks.end())
        list.Callbacks.push_back(callback);
}

void AddOnce(CallbackList<std::unique_ptr<WatchCallback>>& list, const WatchCallback& callback)
{
    // Each watch callback has its own allocation, so its address holds when the list grows;
    // PublishWatchActions works from such addresses.
    if (FindCallback(list, callback) == list.Callbacks.end())
        list.Callbacks.push_back(std::make_unique<WatchCallback>(callback));
}

/// What must outlive a delivery that may be running it: a lambda, or the whole watch callback.
std::shared_ptr<void> TakeCallback(CallbackList<MessageCallback>& list, const MessageCallback& callback)
{
    const auto found = FindCallback(list, callback);
    if (found == list.Callbacks.end())
        return nullptr;
    // Moved out before the erase, which could otherwise destroy a lambda that is just running. A
    // method has no lambda, so this gives null, which Retire ignores.
    auto lambda = std::move(found->Lambda);
    list.Callbacks.erase(found);
    return lambda;
}

std::shared_ptr<void> TakeCallback(CallbackList<std::unique_ptr<WatchCallback>>& list, const WatchCallback& callback)
{
    const auto found = FindCallback(list, callback);
    if (found == list.Callbacks.end())
        return nullptr;
    std::shared_ptr<void> taken = std::move(*found);
    list.Callbacks.erase(found);
    return taken;
}

// Catches everything, so that one throwing callback does not keep the message from the next.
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

[[gnu::noinline, gnu::cold]] void LogCaught(const std::vector<std::exception_ptr>& caughtExceptions,
                                            const MessageView& message)
{
    const LogTag tag = CoreLoggerMessageBus::MessageBus_General;
    const LogContext context(message.Message, message.Type);
    for (const auto& caught : caughtExceptions) {
        try {
            std::rethrow_exception(caught);
        } catch (const std::exception& exception) {
            CoreLogger::Exception(tag, exception, context);
        } catch (...) {
            CoreLogger::Exception(tag, std::runtime_error("A subscriber threw something that is no exception."),
                                  context);
        }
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
        // A callback that unsubscribes during a delivery takes the depth from 1 to 2 and back to
        // 1, which frees nothing; the end of the delivery reaches 0 and frees.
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

// A named subscriber wins over the target. With neither, RequireSubscriber throws.
Lifetime CoreDefaultChannel::ResolveSubscriber(const Lifetime& target, const Owner* subscriber)
{
    if (!subscriber && target.Identity())
        return target;
    return RequireSubscriber(subscriber)->GetLifetime();
}

void CoreDefaultChannel::AddSubscription(const MessageCallback& callback, const Owner* subscriber)
{
    const BusyScope busy(*this);
    const Lifetime resolved = ResolveSubscriber(callback.TargetLifetime, subscriber);
    SubscriberTable& table = _registeredSubscriberActions.FindOrAdd(callback.Type);
    // Dead subscribers of a type are cleared out here, when someone subscribes to it; a delivery
    // leaves them in place.
    DropDeadSubscribers(table);
    SubscriberTable::List* list = table.Find(resolved);
    AddOnce(list ? *list : table.Add(resolved, _retired), callback);
}

void CoreDefaultChannel::DropDeadSubscribers(SubscriberTable& table)
{
    // By number, since taking one may replace the slots with a copy.
    for (std::size_t slot = 0; slot < table.Lists().size(); ++slot) {
        const auto& list = table.Lists()[slot];
        // The lifetime is copied, since the original lies in the very list being taken out.
        if (list && !list->Subscriber.IsAlive())
            Retire(table.Take(Lifetime(list->Subscriber), _retired));
    }
}

// Works from the inside out: the callback, then the subscriber's list if that is now empty, then
// the type's table if no list is left. An unknown type or subscriber changes nothing.
void CoreDefaultChannel::RemoveSubscription(const MessageCallback& callback, const Owner* subscriber)
{
    const BusyScope busy(*this);
    const Lifetime resolved = ResolveSubscriber(callback.TargetLifetime, subscriber);
    SubscriberTable* table = _registeredSubscriberActions.Find(callback.Type);
    if (!table)
        return;
    SubscriberTable::List* list = table->Find(resolved);
    if (!list)
        return;

    Retire(TakeCallback(*list, callback));
    if (list->Callbacks.empty())
        Retire(table->Take(resolved, _retired));
    // Retired rather than deleted, because a delivery of this type may still be walking the
    // table's slots.
    if (table->IsEmpty())
        Retire(std::shared_ptr<SubscriberTable>(_registeredSubscriberActions.Take(callback.Type)));
}

void CoreDefaultChannel::RemoveSubscriber(const Owner* subscriber)
{
    const BusyScope busy(*this);
    const Lifetime& lifetime = Engine::Require(subscriber, "The subscriber").GetLifetime();
    // A subscriber may be listed under several types, so every table is asked. Tables emptied here
    // stay registered.
    _registeredSubscriberActions.ForEach([&](SubscriberTable& table) { Retire(table.Take(lifetime, _retired)); });
}

void CoreDefaultChannel::ClearAllChannelSubscriptions()
{
    const BusyScope busy(*this);
    // The old tables live on in `_retired`, while callbacks that subscribe from now on fill the
    // new, empty set.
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
        list = &_registeredWatchActions.Add(resolved, _retired);
        // Counts new and removed lists only. Another callback for a known watcher leaves the
        // table's slots alone.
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
    if (auto list = _registeredWatchActions.Take(watcher, _retired)) {
        Retire(std::move(list));
        ++_watcherTableVersion;
    }
}

[[gnu::always_inline]] inline void CoreDefaultChannel::PublishSubscriptionActions(const MessageView& message,
                                                                                  CaughtExceptions& caughtExceptions)
{
    SubscriberTable* table = _registeredSubscriberActions.Find(message.Type);
    if (!table)
        return;

    // Pinned, the slots stay as they are however the callbacks change the table.
    SubscriberTable::Slots& slots = table->Pin();
    const auto* const lists = slots.Lists.data();
    const std::size_t count = slots.Lists.size();
    const IMessage& body = *message.Message;
    for (std::size_t turn = 0; turn < count; ++turn) {
        // Read at its turn: a list that Unsubscribe has emptied by now calls nothing, while one
        // taken whole by UnsubscribeAll is still called.
        const SubscriberTable::List* list = lists[turn].get();
        if (!list)
            continue;
        // Nearly every subscriber has one callback, which needs no copy of its list.
        if (list->Callbacks.size() == 1)
            CallGuarded(list->Callbacks.front(), body, caughtExceptions);
        else
            CallEach(*list, body, caughtExceptions);
    }
    // Given the slots and not the table, which may have switched to a copy. What a callback throws
    // is caught in CallGuarded and cannot skip this.
    SubscriberTable::Unpin(slots);
}

void CoreDefaultChannel::Deliver(const MessageView& message)
{
    // Tested once, so a Mute from a callback stops later publications but not this one.
    if (_muteCount > 0)
        return;

    const BusyScope busy(*this);
    CaughtExceptions caughtExceptions;
    PublishSubscriptionActions(message, caughtExceptions);
    if (!_registeredWatchActions.IsEmpty())
        PublishWatchActions(message, caughtExceptions);
    if (!caughtExceptions.empty()) [[unlikely]]
        LogCaught(caughtExceptions, message);
}

// Runs a copy of the list, so a callback removed by an earlier one in it still gets this message.
// If a parent has 3 entries on the stack, a nested list of 2 uses 3 and 4, then cuts the size back
// to 3.
void CoreDefaultChannel::CallEach(const SubscriberTable::List& list, const IMessage& message,
                                  CaughtExceptions& caughtExceptions)
{
    // The copies share their lambdas, and a nested publication may move them while they run: a call reads nothing of
    // its callback afterwards.
    const std::size_t first = _dueCallbacks.size();
    const std::size_t end = first + list.Callbacks.size();
    _dueCallbacks.insert(_dueCallbacks.end(), list.Callbacks.begin(), list.Callbacks.end());
    // Goes by index, since a nested publication may reallocate the vector.
    for (std::size_t turn = first; turn < end; ++turn)
        CallGuarded(_dueCallbacks[turn], message, caughtExceptions);
    _dueCallbacks.resize(first);
}

void CoreDefaultChannel::PublishWatchActions(const MessageView& message, CaughtExceptions& caughtExceptions)
{
    const int version = _watcherTableVersion;
    for (const auto& list : _registeredWatchActions.Lists()) {
        if (!list || !list->Subscriber.IsAlive())
            continue;
        // Collected beforehand, as a callback may change its own watcher's list. One removed
        // meanwhile stays valid in `_retired`.
        std::vector<const WatchCallback*> callbacks;
        for (const auto& callback : list->Callbacks)
            callbacks.push_back(callback.get());
        for (const WatchCallback* callback : callbacks)
            CallGuarded(*callback, message, caughtExceptions);
        // Checked before the loop moves on, because its iterators may no longer hold. This
        // exception reaches the publisher.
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
    // Stops at 0, so a surplus Unmute does not cancel a later Mute.
    _muteCount = std::max(_muteCount - 1, 0);
}

} // namespace Zavrinto::Core
