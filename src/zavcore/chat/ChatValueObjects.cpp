/*
 * Holds the constructors of the chat's value objects, which take strings and nodes by value and
 * move them into place, so that a caller who gives up its own copy pays for none.
 */
#include "zavcore/chat/ChatValueObjects.h"

#include "engine/time/Time.h"

namespace Zavrinto::Core {

ChatUserVO::ChatUserVO(std::int64_t id, std::string name, Json::Node metadata)
    : _id(id), _name(std::move(name)), _metadata(std::move(metadata))
{}

ChatMessageVO::ChatMessageVO(std::string uuid, std::int64_t userId, std::string text, std::int64_t lastEdited,
                             std::int64_t createdAt, Json::Node metadata, std::optional<Json::Node> customGameData)
    : _uuid(std::move(uuid)),
      _userId(userId),
      _text(std::move(text)),
      _lastEdited(lastEdited),
      _createdAt(createdAt),
      _metadata(std::move(metadata)),
      _customGameData(std::move(customGameData))
{}

ChatChannelVO::ChatChannelVO(std::string name, Json::Node metadata)
    : _name(std::move(name)), _metadata(std::move(metadata))
{}

void ChatChannelVO::SetLastSeenToNow()
{
    // Unix milliseconds are also the unit of the message times, which lets the two be compared.
    _lastSeen = Engine::Time::UtcNow().ToUnixMilliseconds();
}

} // namespace Zavrinto::Core
