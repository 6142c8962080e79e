/*
 * Keeps one channel's users and messages in memory. Online users sit in a second map beside the
 * full user list, and messages are held twice, by uuid for lookup and in a queue for order.
 * Removing a user or dropping an old message therefore has to touch both containers.
 */
#include "zavcore/chat/ChatChannel.h"

#include "zavcore/chat/ChatValueObjects.h"

namespace Zavrinto::Core {

ChatChannel::ChatChannel(std::shared_ptr<ChatChannelVO> channel, std::uint32_t maxAmountOfMessagesToStore)
    : _channelVo(std::move(channel)), _maxAmountOfMessagesToStore(maxAmountOfMessagesToStore)
{}

void ChatChannel::UpdateLastSeen()
{
    _channelVo->SetLastSeenToNow();
}

ChatUserList ChatChannel::UsersVo() const
{
    // Kept in a local so that begin and end come from the same sequence. The caller gets its own
    // list, which later joins and leaves don't alter.
    const auto users = _usersVoLookup.Values();
    return {users.begin(), users.end()};
}

ChatUserList ChatChannel::OnlineUsersVo() const
{
    const auto users = _onlineUsers.Values();
    return {users.begin(), users.end()};
}

std::shared_ptr<ChatUserVO> ChatChannel::TryGetUser(std::int64_t userId) const
{
    const auto* user = _usersVoLookup.TryGet(userId);
    return user ? *user : nullptr;
}

void ChatChannel::AddUser(const std::shared_ptr<ChatUserVO>& user)
{
    _usersVoLookup.insert_or_assign(user->Id(), user);
}

bool ChatChannel::RemoveUser(std::int64_t userId)
{
    const auto user = TryGetUser(userId);
    if (!user)
        return false;
    // The flag is cleared through the local pointer, which also keeps the user alive while both
    // maps drop it.
    user->SetIsConnected(false);
    _onlineUsers.erase(userId);
    _usersVoLookup.erase(userId);
    return true;
}

// Doesn't add to the full user list; ChatDirector passes users that the channel already holds.
void ChatChannel::MarkUserAsOnline(const std::shared_ptr<ChatUserVO>& user)
{
    user->SetIsConnected(true);
    _onlineUsers.insert_or_assign(user->Id(), user);
}

void ChatChannel::ResetOnlineUsersList()
{
    // The flags go first, because after the clear the map no longer tells who was online.
    for (const auto& [id, user] : _onlineUsers)
        user->SetIsConnected(false);
    _onlineUsers.clear();
}

ChatMessageList ChatChannel::MessagesVo() const
{
    return {_messagesHistoryReference.begin(), _messagesHistoryReference.end()};
}

std::shared_ptr<ChatMessageVO> ChatChannel::TryGetMessage(const std::string& uuid) const
{
    const auto found = _messagesVoLookup.find(uuid);
    return found == _messagesVoLookup.end() ? nullptr : found->second;
}

void ChatChannel::AddMessage(const std::shared_ptr<ChatMessageVO>& message)
{
    // With a limit of 0 the size test below would hold for an empty queue, and front() would have
    // no element to read.
    if (_maxAmountOfMessagesToStore == 0)
        return;
    // Room is made before the insert, so the queue stays within the limit: with a limit of 2 and
    // messages a and b stored, adding c drops a and leaves b, c.
    if (_messagesHistoryReference.size() >= _maxAmountOfMessagesToStore) {
        // Must precede the pop, since the uuid is read from the front message.
        _messagesVoLookup.erase(_messagesHistoryReference.front()->Uuid());
        _messagesHistoryReference.pop_front();
    }
    _messagesVoLookup[message->Uuid()] = message;
    _messagesHistoryReference.push_back(message);
}

} // namespace Zavrinto::Core
