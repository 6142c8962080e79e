/*
 * Forwards hub calls to channels. Calls that name no channel go to the main one, while deliveries,
 * the removal of a subscriber or watcher from everywhere, and clearing go through the whole table.
 * Channels whose handle has become null are passed over. No channel may be registered during such
 * a walk: the walk notices the changed size and throws.
 */
#include "zavcore/message_hub/MessageHubService.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"
#include "zavcore/message_hub/MessageHubExceptions.h"

namespace Zavrinto::Core {

using Engine::Owner;

MessageHubService::MessageHubService(IMessageHubMainChannel& mainChannel)
    : _mainChannel(mainChannel), _id(Engine::NextInstanceId())
{
    // Must be the first registration: it gives the main channel id 0 and the front place in the
    // table, which Deliver relies on.
    RegisterChannel(mainChannel);
}

// Calls `visit` on each live channel in the order of registration. The size is compared after
// every visit, because a visit can run code that registers a channel. With three channels, a
// registration during the first visit makes the size 4, so the walk throws and the other two are
// not visited; the new channel stays registered.
template <class Visit>
void MessageHubService::ForEachChannel(Visit visit)
{
    const std::size_t count = _registeredChannels.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The pointer is taken out of the entry first, so the visit does not depend on the entry's
        // place in the vector, which a registration may move.
        if (IMessageChannel* channel = _registeredChannels[index].Channel)
            visit(*channel);
        if (_registeredChannels.size() != count)
            ThrowChannelsChanged();
    }
}

bool MessageHubService::IsMuted() const
{
    return _mainChannel.IsMuted();
}

void MessageHubService::AddSubscription(const MessageCallback& callback, const Owner* subscriber)
{
    _mainChannel.AddSubscription(callback, subscriber);
}

void MessageHubService::RemoveSubscription(const MessageCallback& callback, const Owner* subscriber)
{
    _mainChannel.RemoveSubscription(callback, subscriber);
}

void MessageHubService::Unsubscribe(const MessageCallback& callback, IMessageChannel& channel, const Owner* subscriber)
{
    channel.RemoveSubscription(callback, subscriber);
}

void MessageHubService::RemoveSubscriber(const Owner* subscriber)
{
    ForEachChannel([&](IMessageChannel& channel) { channel.UnsubscribeAll(subscriber); });
}

void MessageHubService::ClearAllChannelSubscriptions()
{
    ForEachChannel([](IMessageChannel& channel) { channel.ClearAllChannelSubscriptions(); });
}

void MessageHubService::WatchAll(const WatchCallback& callback, const Owner* watcher)
{
    _mainChannel.WatchAll(callback, watcher);
}

// Reaches the channels registered at the time of the call; one that is registered later is not
// watched.
void MessageHubService::WatchAllOnAllChannels(const WatchCallback& callback, const Owner* watcher)
{
    ForEachChannel([&](IMessageChannel& channel) { channel.WatchAll(callback, watcher); });
}

void MessageHubService::UnWatch(const WatchCallback& callback, const Owner* watcher)
{
    _mainChannel.UnWatch(callback, watcher);
}

void MessageHubService::UnWatch(const WatchCallback& callback, IMessageChannel& channel, const Owner* watcher)
{
    channel.UnWatch(callback, watcher);
}

void MessageHubService::UnWatchAll(const Owner* watcher)
{
    ForEachChannel([&](IMessageChannel& channel) { channel.UnWatchAll(watcher); });
}

void MessageHubService::Deliver(const MessageView& message)
{
    // Most of the time the main channel is the only one.
    if (_registeredChannels.size() == 1) [[likely]] {
        if (IMessageChannel* main = _registeredChannels.front().Channel)
            main->Deliver(message);
        // The same rule as in ForEachChannel, checked here because this path does not go through
        // it. The main channel has already had the message when this throws.
        if (_registeredChannels.size() != 1) [[unlikely]]
            ThrowChannelsChanged();
        return;
    }
    DeliverOnEachChannel(message);
}

void MessageHubService::DeliverOnEachChannel(const MessageView& message)
{
    ForEachChannel([&](IMessageChannel& channel) { channel.Deliver(message); });
}

void MessageHubService::ThrowChannelsChanged()
{
    throw Engine::InvalidOperationException("A channel was registered while the hub was visiting them.");
}

void MessageHubService::Mute()
{
    _mainChannel.Mute();
}

void MessageHubService::Unmute()
{
    _mainChannel.Unmute();
}

// Does not look for duplicates: a channel registered twice has two ids and gets each delivered
// message twice.
int MessageHubService::RegisterChannel(IMessageChannel& newChannel)
{
    const int id = GetNextUniqueId();
    _registeredChannels.push_back({id, &newChannel});
    return id;
}

int MessageHubService::GetNextUniqueId()
{
    return ++_lastUsedId;
}

IMessageChannel& MessageHubService::GetChannel(int channelId) const
{
    // Searches by id and not by position, since GetNextUniqueId can be called on its own and leave
    // gaps. An entry whose handle is null counts as not registered.
    for (const RegisteredChannel& registered : _registeredChannels) {
        if (registered.Id == channelId && registered.Channel)
            return *registered.Channel;
    }
    throw ChannelDoesNotExistsException(channelId);
}

} // namespace Zavrinto::Core
