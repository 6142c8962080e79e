#pragma once

#include "zavcore/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zavrinto::Core {

enum class UserStatus { Unknown, Online, Offline };

/// A user as the chat knows them now. The chat updates it in place.
class IChatUser {
public:
    virtual ~IChatUser() = default;

    virtual std::int64_t Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual UserStatus Status() const = 0;
    virtual const Json::Node& Metadata() const = 0;
};

/// One line of a channel. Times are the server's, in Unix milliseconds.
class IChatMessage {
public:
    virtual ~IChatMessage() = default;

    virtual const std::string& Uuid() const = 0;
    /// The author.
    virtual std::int64_t UserId() const = 0;
    virtual const std::string& Text() const = 0;
    virtual std::int64_t LastEdited() const = 0;
    virtual std::int64_t CreatedAt() const = 0;
    virtual const Json::Node& Metadata() const = 0;
    /// What the sender attached; null when there is nothing readable.
    virtual const Json::Node* CustomGameData() const = 0;
};

class IChatChannel {
public:
    virtual ~IChatChannel() = default;

    virtual const std::string& Name() const = 0;
    virtual const Json::Node& Metadata() const = 0;
    /// When the player last read it, in Unix milliseconds: 0 until known, -1 when the server knows of no time.
    virtual std::int64_t LastSeen() const = 0;
};

using ChatUserPtr = std::shared_ptr<const IChatUser>;
using ChatMessagePtr = std::shared_ptr<const IChatMessage>;
using ChatChannelPtr = std::shared_ptr<const IChatChannel>;
using ChatUserList = std::vector<ChatUserPtr>;
using ChatMessageList = std::vector<ChatMessagePtr>;

struct ChatConfiguration {
    /// Per channel.
    std::uint32_t MaxAmountOfMessagesStoredInternally = 0;
};

} // namespace Zavrinto::Core
