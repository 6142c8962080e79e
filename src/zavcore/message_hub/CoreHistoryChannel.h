#pragma once

#include "zavcore/message_hub/CoreDefaultChannel.h"

namespace Zavrinto::Core {

/// A channel on which a late subscriber can catch up.
class IHistoryChannel : public virtual IMessageChannel {
public:
    /// Replays the earlier messages of the type, oldest first, and then subscribes. What the callback throws during the
    /// replay comes out here, and it must not publish its own type meanwhile.
    template <HubMessage T, class Target, class Function>
    void SubscribeWithHistory(Target* target, Function function, const Engine::Owner* subscriber = nullptr)
    {
        const auto callback = MessageCallback::Of<T>(target, std::move(function));
        Replay(callback);
        AddSubscription(callback, subscriber);
    }

    virtual void ClearHistory() = 0;

protected:
    virtual void Replay(const MessageCallback& callback) = 0;
};

/// Keeps a copy of every message, also while muted, until ClearHistory.
class CoreHistoryChannel final : public CoreDefaultChannel, public IHistoryChannel {
public:
    explicit CoreHistoryChannel(IMessageHubService* messageHub) : CoreDefaultChannel(messageHub) {}

    void Deliver(const MessageView& message) override;
    void ClearHistory() override;

private:
    using Record = std::vector<std::shared_ptr<const IMessage>>;

    void Replay(const MessageCallback& callback) override;

    std::unordered_map<Engine::TypeId, std::shared_ptr<Record>> _publishedMessages;
};

} // namespace Zavrinto::Core
