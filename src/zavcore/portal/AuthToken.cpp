/*
 * Builds login tokens, each a text paired with the network that vouches for it. Master and Google
 * Play tokens are taken as they are, while a portal login and a Game Center login are first packed
 * into one text.
 */
#include "zavcore/portal/AuthToken.h"

#include "engine/core/Format.h"
#include "zavcore/json/Json.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Core {

std::string AuthToken::GameCenterTokenStruct::ToJson() const
{
    return Json::ToText({
        {"publicKeyUrl", publicKeyUrl},
        {"base64EncodedSignature", base64EncodedSignature},
        {"playerId", playerId},
        {"base64EncodedSalt", base64EncodedSalt},
        {"timestamp", timestamp},
    });
}

AuthToken AuthToken::CreateMasterLoginToken(std::string token)
{
    return {std::move(token), AuthNetwork::MASTER_TOKEN};
}

AuthToken AuthToken::CreateZavrintoPortalToken(const std::string& username, const std::string& password)
{
    // "ann" and "a:b" give "ann:a:b". PasswordOf in PortalService.cpp cuts at the first colon, so
    // a password may hold colons itself.
    return {Engine::Format("{0}:{1}", username, password), AuthNetwork::ZAVRINTO_PORTAL};
}

AuthToken AuthToken::CreateGooglePlayToken(std::string token)
{
    return {std::move(token), AuthNetwork::GOOGLE_PLAY};
}

AuthToken AuthToken::CreateGameCenterToken(std::string publicKeyUrl, std::string base64EncodedSignature,
                                           std::string playerId, std::string base64EncodedSalt, std::string timestamp)
{
    const GameCenterTokenStruct token{std::move(publicKeyUrl), std::move(base64EncodedSignature), std::move(playerId),
                                      std::move(base64EncodedSalt), std::move(timestamp)};
    // The JSON text is itself the token, so a login request carries it as a string and not as a
    // nested object.
    return {token.ToJson(), AuthNetwork::GAME_CENTER};
}

} // namespace Zavrinto::Core
