#pragma once

#include "zavcore/message_hub/IMessageChannel.h"

namespace Zavrinto::Core {

/// Names the hub's main channel for injection.
class IMessageHubMainChannel : public virtual IMessageChannel {};

/// Names the channel that publishes on all others.
class IAllMessageChannel : public virtual IMessageChannel {};

/// The application's one message hub; see IMessageChannel for how to use it. Publishing and UnsubscribeAll go to every
/// registered channel, and everything else to the main one.
class IMessageHubService : public virtual IMessageChannel {
public:
    using IMessageChannel::Publish;
    using IMessageChannel::Subscribe;
    using IMessageChannel::WatchAll;

    void Subscribe(const MessageCallback& callback, IMessageChannel& channel, const Engine::Owner* subscriber = nullptr)
    {
        channel.AddSubscription(callback, subscriber);
    }

    void WatchAll(const WatchCallback& callback, IMessageChannel& channel, const Engine::Owner* watcher = nullptr)
    {
        channel.WatchAll(callback, watcher);
    }

    void UnsubscribeAllFromOneChannel(const Engine::Owner* subscriber, IMessageChannel& channel)
    {
        channel.UnsubscribeAll(subscriber);
    }

    void UnWatchAllFromOneChannel(const Engine::Owner* watcher, IMessageChannel& channel)
    {
        channel.UnWatchAll(watcher);
    }

    template <HubMessage T>
    void Publish(const T& message, IMessageChannel& channel)
    {
        channel.Publish(message);
    }

    /// Gives the channel's id. Not from inside a callback. The channel must be an Owner; the hub does not own it.
    virtual int RegisterChannel(IMessageChannel& newChannel) = 0;
    /// From the same counter as the channel ids.
    virtual int GetNextUniqueId() = 0;
};

} // namespace Zavrinto::Core
