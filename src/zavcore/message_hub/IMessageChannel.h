#pragma once

#include "zavcore/message_hub/MessageCallback.h"

namespace Zavrinto::Core {

/// Delivers a message at once to the callbacks of exactly its type, then to the watchers. A callback may publish,
/// subscribe and unsubscribe; what it throws is logged after the delivery. It falls silent when its target dies.
///
///     hub.Subscribe(this, &Hud::OnResourceUpdated);          // takes the message
///     hub.Subscribe<QuarterSelected>(this, &Hud::Refresh);   // takes nothing, or is a lambda
///     hub.Publish(ResourceUpdated{.Resource = coins});
///     hub.UnsubscribeAll(this);
///
/// The subscriber is the callback's target unless another is named.
class IMessageChannel {
public:
    virtual ~IMessageChannel() = default;

    virtual int Id() const = 0;
    virtual bool IsMuted() const = 0;

    /// Subscribing the same method again changes nothing. The result is what Unsubscribe needs for a lambda.
    template <HubMessage T, class Target, class Function>
    MessageCallback Subscribe(Target* target, Function function, const Engine::Owner* subscriber = nullptr)
    {
        const auto callback = MessageCallback::Of<T>(target, std::move(function));
        AddSubscription(callback, subscriber);
        return callback;
    }

    template <class Target, class Class, HubMessage T>
    MessageCallback Subscribe(Target* target, void (Class::*method)(const T&),
                              const Engine::Owner* subscriber = nullptr)
    {
        return Subscribe<T>(target, method, subscriber);
    }

    /// A free function has no target, so this throws without a subscriber.
    template <HubMessage T>
    MessageCallback Subscribe(void (*function)(const T&), const Engine::Owner* subscriber = nullptr)
    {
        return Subscribe<T>(RequireSubscriber(subscriber), function, subscriber);
    }

    template <HubMessage T, class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Target* target, Method method, const Engine::Owner* subscriber = nullptr)
    {
        RemoveSubscription(MessageCallback::Of<T>(target, method), subscriber);
    }

    template <class Target, class Class, HubMessage T>
    void Unsubscribe(Target* target, void (Class::*method)(const T&), const Engine::Owner* subscriber = nullptr)
    {
        Unsubscribe<T>(target, method, subscriber);
    }

    template <HubMessage T>
    void Unsubscribe(void (*function)(const T&), const Engine::Owner* subscriber = nullptr)
    {
        RemoveSubscription(MessageCallback::Of<T>(RequireSubscriber(subscriber), function), subscriber);
    }

    void Unsubscribe(const MessageCallback& callback, const Engine::Owner* subscriber = nullptr)
    {
        RemoveSubscription(callback, subscriber);
    }

    /// A publication that is under way still reaches the subscriber. Likewise for ClearAllChannelSubscriptions.
    void UnsubscribeAll(const Engine::Owner* subscriber) { RemoveSubscriber(subscriber); }
    [[deprecated("Please use ClearAllChannelSubscriptions. UnsubscribeAll() has the risk of used unintentionally "
                 "instead of UnsubscribeAll(object)")]] void
    UnsubscribeAll()
    {
        ClearAllChannelSubscriptions();
    }
    /// The watchers stay.
    virtual void ClearAllChannelSubscriptions() = 0;

    /// A watcher sees every message. A watch callback must not add or remove watchers.
    virtual void WatchAll(const WatchCallback& callback, const Engine::Owner* watcher = nullptr) = 0;
    virtual void UnWatch(const WatchCallback& callback, const Engine::Owner* watcher = nullptr) = 0;
    virtual void UnWatchAll(const Engine::Owner* watcher) = 0;

    template <HubMessage T>
    void Publish(const T& message)
    {
        Deliver(MessageView::Of(message));
    }

    /// Mutes nest. A muted channel drops what is published.
    virtual void Mute() = 0;
    virtual void Unmute() = 0;

    // What the templates above come down to.
    virtual void AddSubscription(const MessageCallback& callback, const Engine::Owner* subscriber) = 0;
    virtual void RemoveSubscription(const MessageCallback& callback, const Engine::Owner* subscriber) = 0;
    virtual void RemoveSubscriber(const Engine::Owner* subscriber) = 0;
    virtual void Deliver(const MessageView& message) = 0;

protected:
    static const Engine::Owner* RequireSubscriber(const Engine::Owner* subscriber);
};

} // namespace Zavrinto::Core
