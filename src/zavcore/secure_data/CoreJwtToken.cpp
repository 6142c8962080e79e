/*
 * Holds a JWT together with its decoded payload, and keeps the token in the secure data store. The
 * constructor loads the stored token and Save replaces it; both decode through GetJwtPayload, so
 * malformed text throws.
 */
#include "zavcore/secure_data/CoreJwtToken.h"

#include "engine/core/Exceptions.h"
#include "engine/time/Time.h"
#include "zavcore/json/JsonRecord.h"
#include "zavcore/secure_data/SecureDataService.h"

#include <algorithm>

namespace Zavrinto::Core {

using namespace Engine;

BOOST_DESCRIBE_STRUCT(JwtPayload, (), (exp, sub, iat))

namespace {

constexpr char IllegalBase64[] = "Illegal base64url string!";

std::string ToBase64EncodedUrl(std::string text)
{
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Base64 turns 3 bytes into 4 characters, so a remainder of 1 cannot occur in valid text. A
    // length of 6 is padded with two signs, a length of 7 with one.
    if (text.size() % 4 == 1)
        throw FormatException(IllegalBase64);
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

JwtPayload GetJwtPayload(std::string_view token)
{
    const std::vector<std::string> sections = Strings::Split(token, '.');
    if (sections.size() < 2)
        throw std::invalid_argument("Token has no payload");
    const auto json = Strings::FromBase64(ToBase64EncodedUrl(sections[1]));
    if (!json)
        throw FormatException(IllegalBase64);
    return Json::Deserialize<JwtPayload>(*json);
}

} // namespace

CoreJwtToken::CoreJwtToken() : _token(SecureDataService::Load(PLAYER_PREF_TOKEN_KEY))
{
    if (_token)
        _payload = GetJwtPayload(*_token);
}

void CoreJwtToken::Save(const std::string& authToken)
{
    // Decoded first: once stored, a bad token would make every later construction throw.
    _payload = GetJwtPayload(authToken);
    _token = authToken;
    SecureDataService::Save(PLAYER_PREF_TOKEN_KEY, authToken);
}

bool CoreJwtToken::IsExpired() const
{
    if (!_token)
        return true;
    // An expiry of 0 or less never runs out. With an expiry of 1000, the token still holds at
    // second 999 and is expired at 1000.
    return ExpiresAt() > 0 && (Time::UtcNow() - EPOCH).Ticks() / TimeSpan::TicksPerSecond >= ExpiresAt();
}

} // namespace Zavrinto::Core
