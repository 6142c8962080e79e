#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zavrinto::Core {

/// The claims that the client reads from a token. Times are seconds since 1970 in UTC.
struct JwtPayload {
    std::int64_t exp = 0;
    std::int64_t sub = 0;
    std::int64_t iat = 0;
};

/// One JSON Web Token, kept in the secure store. Its signature is not checked: that is for the server it is sent to.
/// The constructor and Save throw for a token whose payload cannot be read.
class CoreJwtToken {
public:
    static constexpr char PLAYER_PREF_TOKEN_KEY[] = "core-jwt-token";
    static constexpr JwtPayload EMPTY_PAYLOAD{};
    static constexpr Engine::DateTime EPOCH = Engine::DateTime::UnixEpoch();

    /// Takes up the stored token, if there is one.
    CoreJwtToken();

    /// An unreadable token changes nothing.
    void Save(const std::string& authToken);

    const std::optional<std::string>& Token() const { return _token; }
    std::int64_t PlayerId() const { return _payload.sub; }
    std::int64_t ExpiresAt() const { return _payload.exp; }
    std::int64_t CreatedAt() const { return _payload.iat; }
    /// True without a token, and never for one without an expiry.
    bool IsExpired() const;

private:
    std::optional<std::string> _token;
    JwtPayload _payload = EMPTY_PAYLOAD;
};

} // namespace Zavrinto::Core
