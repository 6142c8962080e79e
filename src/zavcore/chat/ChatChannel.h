#pragma once

#include "engine/core/OrderedMap.h"
#include "zavcore/chat/ChatTypes.h"

#include <deque>
#include <unordered_map>

namespace Zavrinto::Core {

class ChatChannelVO;
class ChatMessageVO;
class ChatUserVO;

/// One channel's users, who of them is online, and its latest messages. Owned by ChatDirector.
class ChatChannel {
public:
    ChatChannel(std::shared_ptr<ChatChannelVO> channel, std::uint32_t maxAmountOfMessagesToStore);

    const std::shared_ptr<ChatChannelVO>& ChannelVo() const { return _channelVo; }
    void SetChannel(std::shared_ptr<ChatChannelVO> channel) { _channelVo = std::move(channel); }
    void UpdateLastSeen();

    ChatUserList UsersVo() const;
    ChatUserList OnlineUsersVo() const;
    std::shared_ptr<ChatUserVO> TryGetUser(std::int64_t userId) const;
    void AddUser(const std::shared_ptr<ChatUserVO>& user);
    /// The user goes offline. False when there is none.
    bool RemoveUser(std::int64_t userId);
    void MarkUserAsOnline(const std::shared_ptr<ChatUserVO>& user);
    /// Everyone who was online goes offline.
    void ResetOnlineUsersList();

    /// Oldest first.
    ChatMessageList MessagesVo() const;
    std::shared_ptr<ChatMessageVO> TryGetMessage(const std::string& uuid) const;
    /// A full history loses its oldest message.
    void AddMessage(const std::shared_ptr<ChatMessageVO>& message);

private:
    using UserMap = Engine::OrderedMap<std::int64_t, std::shared_ptr<ChatUserVO>>;

    std::shared_ptr<ChatChannelVO> _channelVo;
    UserMap _usersVoLookup;
    UserMap _onlineUsers;
    std::unordered_map<std::string, std::shared_ptr<ChatMessageVO>> _messagesVoLookup;
    std::deque<std::shared_ptr<ChatMessageVO>> _messagesHistoryReference;
    std::uint32_t _maxAmountOfMessagesToStore;
};

} // namespace Zavrinto::Core
