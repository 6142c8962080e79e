#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace Zavrinto::Core {

/// Who vouches for a token. Travels by name.
enum class AuthNetwork {
    FACEBOOK,
    GOOGLE_PLUS,
    GAME_CENTER,
    GOOGLE_PLAY,
    MASTER_TOKEN,
    ZAVRINTO_PORTAL,
    TEST_TOKEN,
    ADMIN_TOKEN
};
BOOST_DESCRIBE_ENUM(AuthNetwork, FACEBOOK, GOOGLE_PLUS, GAME_CENTER, GOOGLE_PLAY, MASTER_TOKEN, ZAVRINTO_PORTAL,
                    TEST_TOKEN, ADMIN_TOKEN)

/// A login token. It is a secret: never log it.
struct AuthToken {
    /// Its JSON text is the token of a GAME_CENTER login.
    struct GameCenterTokenStruct {
        std::string publicKeyUrl;
        std::string base64EncodedSignature;
        std::string playerId;
        std::string base64EncodedSalt;
        std::string timestamp;

        std::string ToJson() const;
    };

    std::string Token;
    Core::AuthNetwork AuthNetwork = Core::AuthNetwork::MASTER_TOKEN;

    static AuthToken CreateMasterLoginToken(std::string token);
    static AuthToken CreateZavrintoPortalToken(const std::string& username, const std::string& password);
    static AuthToken CreateGooglePlayToken(std::string token);
    static AuthToken CreateGameCenterToken(std::string publicKeyUrl, std::string base64EncodedSignature,
                                           std::string playerId, std::string base64EncodedSalt, std::string timestamp);

    bool operator==(const AuthToken&) const = default;
};

} // namespace Zavrinto::Core
