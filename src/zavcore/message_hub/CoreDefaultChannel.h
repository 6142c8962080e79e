#pragma once

#include "zavcore/logger/LogTag.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/message_hub/MessageTypeTable.h"
#include "zavcore/message_hub/SlotTable.h"

#include <exception>

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(CoreLoggerMessageBus, "CoreLoggerMessageBus", MessageBus_General);

/// Base of all channels.
class Channel : public virtual IMessageChannel, public Engine::Owner {
public:
    int Id() const final { return _id; }

protected:
    Channel() = default;
    void SetId(int id) { _id = id; }

private:
    int _id = 0;
};

/// The channel that does the delivering. It must not be destroyed from one of its callbacks.
/// Publishing allocates nothing: what a callback removes is kept until the outermost publication has ended, so a
/// delivery can work from plain pointers, and it walks the subscribers' slots as pinned (see SlotTable).
class CoreDefaultChannel : public Channel {
public:
    /// Registers with the hub, if one is given.
    explicit CoreDefaultChannel(IMessageHubService* messageHubService);

    bool IsMuted() const override { return _muteCount > 0; }
    void AddSubscription(const MessageCallback& callback, const Engine::Owner* subscriber) override;
    void RemoveSubscription(const MessageCallback& callback, const Engine::Owner* subscriber) override;
    void RemoveSubscriber(const Engine::Owner* subscriber) override;
    void ClearAllChannelSubscriptions() override;
    void WatchAll(const WatchCallback& callback, const Engine::Owner* watcher = nullptr) override;
    void UnWatch(const WatchCallback& callback, const Engine::Owner* watcher = nullptr) override;
    void UnWatchAll(const Engine::Owner* watcher) override;
    void Deliver(const MessageView& message) override;
    void Mute() override;
    void Unmute() override;

private:
    class BusyScope;
    using SubscriberTable = SlotTable<MessageCallback>;
    using CaughtExceptions = std::vector<std::exception_ptr>;

    static Engine::Lifetime ResolveSubscriber(const Engine::Lifetime& target, const Engine::Owner* subscriber);
    void PublishSubscriptionActions(const MessageView& message, CaughtExceptions& caughtExceptions);
    void CallEach(const SubscriberTable::List& list, const IMessage& message, CaughtExceptions& caughtExceptions);
    void PublishWatchActions(const MessageView& message, CaughtExceptions& caughtExceptions);
    void DropDeadSubscribers(SubscriberTable& table);
    void RemoveWatcher(const Engine::Lifetime& watcher);
    void Retire(std::shared_ptr<void> removed);
    [[gnu::noinline]] void FreeRetired();

    MessageTypeTable<SubscriberTable> _registeredSubscriberActions;
    SlotTable<std::unique_ptr<WatchCallback>> _registeredWatchActions;
    int _watcherTableVersion = 0;
    int _muteCount = 0;

    int _busyDepth = 0;
    /// The callbacks of a list whose turn it is. A stack: a nested publication works above its parent's entries.
    std::vector<MessageCallback> _dueCallbacks;
    SubscriberTable::Retired _retired;
};

/// The hub's own channel, which the hub registers as number 0.
class CoreMessageHubMainChannel final : public CoreDefaultChannel, public IMessageHubMainChannel {
public:
    CoreMessageHubMainChannel() : CoreDefaultChannel(nullptr) {}
};

} // namespace Zavrinto::Core
