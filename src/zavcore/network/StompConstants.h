#pragma once

namespace Zavrinto::Core {

/// The STOMP vocabulary.
namespace StompConstants {

inline constexpr char COMMAND_CONNECT[] = "CONNECT";
inline constexpr char COMMAND_SEND[] = "SEND";
inline constexpr char COMMAND_SUBSCRIBE[] = "SUBSCRIBE";
inline constexpr char COMMAND_UNSUBSCRIBE[] = "UNSUBSCRIBE";
inline constexpr char COMMAND_DISCONNECT[] = "DISCONNECT";
inline constexpr char COMMAND_CONNECTED[] = "CONNECTED";
inline constexpr char COMMAND_MESSAGE[] = "MESSAGE";
inline constexpr char COMMAND_RECEIPT[] = "RECEIPT";
inline constexpr char COMMAND_ERROR[] = "ERROR";

inline constexpr char HEADER_RECEIPT[] = "receipt";
inline constexpr char HEADER_RECEIPT_ID[] = "receipt-id";
inline constexpr char HEADER_DESTINATION[] = "destination";
inline constexpr char HEADER_CONTENT_LENGTH[] = "content-length";
inline constexpr char HEADER_CONTENT_TYPE[] = "content-type";
inline constexpr char HEADER_ACCEPT_VERSION[] = "accept-version";
inline constexpr char HEADER_HOST[] = "host";
inline constexpr char HEADER_LOGIN[] = "login";
inline constexpr char HEADER_PASSCODE[] = "passcode";
inline constexpr char HEADER_HEART_BEAT[] = "heart-beat";
inline constexpr char HEADER_VERSION[] = "version";
inline constexpr char HEADER_SESSION[] = "session";
inline constexpr char HEADER_SERVER[] = "server";
inline constexpr char HEADER_TRANSACTION[] = "transaction";
inline constexpr char HEADER_ID[] = "id";
inline constexpr char HEADER_MESSAGE_ID[] = "message-id";
inline constexpr char HEADER_SUBSCRIPTION[] = "subscription";
inline constexpr char HEADER_ACK[] = "ack";
inline constexpr char HEADER_MESSAGE[] = "message";

} // namespace StompConstants

/// What the socket server adds to it.
namespace CoreStompSocketConstants {

inline constexpr char HEADER_PLUGIN[] = "X-SocketServer-Plugin";
inline constexpr char HEADER_PLUGIN_METHOD[] = "X-SocketServer-Method";
inline constexpr char HEADER_TOPIC[] = "X-SocketServer-Topic";
inline constexpr char HEADER_CORRELATION[] = "X-Correlation";
inline constexpr char HEADER_AUTH_TOKEN[] = "X-Auth-Token";
inline constexpr char HEADER_UUID[] = "X-UUID";
inline constexpr char HEADER_ERROR_CODE[] = "X-ErrorCode";
/// On CONNECT: "true" when the game comes back from the background, where it kept no socket, and "false" when it
/// opens its first socket or one again after a lost line. Older games leave it out.
inline constexpr char HEADER_RESUMED[] = "X-Resumed";
/// On CONNECT, beside "X-Resumed: true": when the game went to the background, on its clock, in ticks of 100 ns from
/// the year 1. The server books the time before it as play.
inline constexpr char HEADER_AWAY_SINCE[] = "X-Away-Since";
inline constexpr char STOMP_SERVER_API_VERSION[] = "1.2";
inline constexpr char STOMP_SUBSCRIBE_CHANNEL[] = "sub-0";
inline constexpr char QUEUE_DESTINATION[] = "/queue/";

} // namespace CoreStompSocketConstants
} // namespace Zavrinto::Core
