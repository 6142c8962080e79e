/*
 * Builds the shared unknown user, with the largest signed 64-bit id and empty metadata.
 */
#include "zavcore/chat/ChatConstants.h"

#include "zavcore/chat/ChatValueObjects.h"

namespace Zavrinto::Core::ChatConstants {

const ChatUserPtr EMPTY_USER =
    std::make_shared<ChatUserVO>(std::numeric_limits<std::int64_t>::max(), "unknown", Json::Node::object());

} // namespace Zavrinto::Core::ChatConstants
