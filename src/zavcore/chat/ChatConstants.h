/*
 * Collects the fixed strings of the chat: the who command, plugin paths, method names and a
 * payload member name, together with the epoch and a shared unknown user. The strings are inline
 * constants, so each source file that includes them sees the same object.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "zavcore/chat/ChatTypes.h"

namespace Zavrinto::Core::ChatConstants {

inline constexpr char MESSAGE_COMMAND_WHO[] = "/who";

inline constexpr char PLUGIN_CHAT[] = "chat";
inline constexpr char PLUGIN_CHAT_RPC[] = "chat/rpc";
inline constexpr char PLUGIN_MARK_AS_READ[] = "chat/markasread";

inline constexpr char METHOD_CONNECTED[] = "connected";
inline constexpr char METHOD_GET_HISTORY[] = "get-history";
inline constexpr char METHOD_SEND_MESSAGE[] = "send";
inline constexpr char METHOD_USER_LEFT[] = "user-left";
inline constexpr char METHOD_USER_JOINED[] = "user-joined";
inline constexpr char METHOD_COMMAND_WHO[] = "who";
inline constexpr char METHOD_UPDATE_MESSAGE[] = "update";
inline constexpr char METHOD_UPDATE_CHANNEL_METADATA[] = "update-channel-metadata";
inline constexpr char METHOD_UPDATE_USER[] = "update-user-metadata";
inline constexpr char METHOD_UPDATE_OTHER_USER[] = "update-other-user-metadata";
inline constexpr char METHOD_JOINED_CHANNEL[] = "joined-channel";
inline constexpr char METHOD_GET_USER_METADATA[] = "get-user-metadata";

inline constexpr char EMPTY_COORELATION_VALUE[] = "1";
// Content of a wrapped body sits under this member: from {"payload": {"userIds": [1, 2]}},
// ChatPayloads goes on with {"userIds": [1, 2]}.
inline constexpr char JSON_NODE_PLAYLOAD_WRAPPER[] = "payload";

inline constexpr Engine::DateTime EPOCH = Engine::DateTime::UnixEpoch();
/// Stands in for a user whom nobody knows.
extern const ChatUserPtr EMPTY_USER;

} // namespace Zavrinto::Core::ChatConstants
