#pragma once

#include <string>

namespace Zavrinto::Game {

/// Ties the chat to the player's present guild. Lines are sent and read through the framework's IChatService.
class IGuildChatService {
public:
    virtual ~IGuildChatService() = default;

    /// Empty without a guild.
    virtual std::string ChannelName() const = 0;
    virtual void MarkAsRead(const std::string& channel) = 0;
    /// The player's own messages never count.
    virtual bool HasUnseenMessages() const = 0;
};

} // namespace Zavrinto::Game
