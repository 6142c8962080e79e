/*
 * Declares the hub, which serves both as the message service and as the channel that stands for
 * all channels. It reaches the main channel in two ways: through a reference for calls meant for
 * that channel alone, and through the first table entry when it walks all channels.
 */
#pragma once

#include "engine/core/Handle.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <vector>

namespace Zavrinto::Core {

/// The hub: a table of numbered channels, of which the main one is number 0. The application's context owns it.
class MessageHubService final : public IMessageHubService, public IAllMessageChannel {
public:
    explicit MessageHubService(IMessageHubMainChannel& mainChannel);

    using IMessageHubService::Publish;
    using IMessageHubService::Subscribe;
    using IMessageHubService::Unsubscribe;
    using IMessageHubService::WatchAll;

    // Identifies the hub itself, and has nothing to do with the channel ids that RegisterChannel
    // returns.
    int Id() const override { return _id; }
    bool IsMuted() const override;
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
    int RegisterChannel(IMessageChannel& newChannel) override;
    // Each call uses up a number, even when no channel is registered with it.
    int GetNextUniqueId() override;

    void Unsubscribe(const MessageCallback& callback, IMessageChannel& channel,
                     const Engine::Owner* subscriber = nullptr);
    void UnWatch(const WatchCallback& callback, IMessageChannel& channel, const Engine::Owner* watcher = nullptr);
    void WatchAllOnAllChannels(const WatchCallback& callback, const Engine::Owner* watcher = nullptr);
    /// Throws ChannelDoesNotExistsException.
    IMessageChannel& GetChannel(int channelId) const;

private:
    struct RegisteredChannel {
        int Id;
        // Can be null, so each use tests it before calling the channel.
        Engine::Handle<IMessageChannel> Channel;
    };

    // Defined in the .cpp file, so it can be used only there.
    template <class Visit>
    void ForEachChannel(Visit visit);
    [[gnu::noinline]] void DeliverOnEachChannel(const MessageView& message);
    [[noreturn, gnu::cold]] static void ThrowChannelsChanged();

    // Used without a null test, so the main channel must last as long as the hub is in use.
    IMessageChannel& _mainChannel;
    // Only grows: entries are added at the end and not removed, so the main channel stays in
    // front.
    std::vector<RegisteredChannel> _registeredChannels;
    // Incremented before use, so the first id is 0.
    int _lastUsedId = -1;
    int _id;
};

} // namespace Zavrinto::Core
