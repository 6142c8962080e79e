#pragma once

#include <string>

namespace Zavrinto::Server {

/// The statuses that the server answers with. The client takes 400, 401, 408 and 503 for passing trouble and would
/// send the call again for ever, so they are missing on purpose.
enum class HttpStatus {
    Ok = 200,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    UnsupportedMediaType = 415,
    Unprocessable = 422,
    TooManyRequests = 429,
    InternalError = 500,
};

namespace ContentTypes {
inline constexpr char Text[] = "text/plain; charset=utf-8";
inline constexpr char Json[] = "application/json";
inline constexpr char Protobuf[] = "application/x-protobuf";
} // namespace ContentTypes

/// What the server reads of a request. An absent header is empty.
struct HttpRequest {
    std::string Method;
    /// Without the query.
    std::string Path;
    /// The host, and perhaps the port, by which the client knows the server: one of the loopback names, or without a
    /// Host header the local address.
    std::string Host;
    /// The address at which the server really listens, for links that leave the game.
    std::string LocalAddress;
    /// The client's address, without the port.
    std::string Peer;
    std::string ContentType;
    std::string SessionToken;
    std::string SyncData;
    /// A JSON array with the "Sync-Data" text of each call of a batch, in order.
    std::string BatchSyncData;
    std::string Body;
};

struct HttpAnswer {
    HttpStatus Status = HttpStatus::Ok;
    std::string Body;
    std::string ContentType = ContentTypes::Text;
    /// The account whose session the request carried, by which the listener shares its connections out; empty for a
    /// request without one, which counts with the others from its address.
    std::string Owner;
};

} // namespace Zavrinto::Server
