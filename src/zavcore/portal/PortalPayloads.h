#pragma once

#include "zavcore/json/Json.h"

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Core {

/// Travels by name.
enum class PortalErrorCode {
    UNKNOWN,
    ACCOUNT_CONFLICT_ALREADY_CONNECTED,
    ACCOUNT_CONFLICT,
    NEW_CREDENTIALS_INVALID,
    CREDENTIALS_INVALID,
    ACCOUNT_BANNED
};
BOOST_DESCRIBE_ENUM(PortalErrorCode, UNKNOWN, ACCOUNT_CONFLICT_ALREADY_CONNECTED, ACCOUNT_CONFLICT,
                    NEW_CREDENTIALS_INVALID, CREDENTIALS_INVALID, ACCOUNT_BANNED)

/// Base of the records that the account server takes and gives. Their fields are named as their JSON members, and an
/// empty text stands for no value.
template <class T>
struct PortalPayloadBase {
    std::string ToJson() const;
    /// Throws std::invalid_argument for text that is not such a record.
    static T FromJson(std::string_view text);
};

/// The client's description of itself and its device.
struct PortalMetaPayload {
    std::string clientVersion;
    std::string deviceHardware;
    std::string deviceName;
    std::string locale;
    std::string networkType;
    std::string operatingSystemName;
    std::string operatingSystemVersion;
    std::string platform;
    std::string userAgent;
    std::string deviceManufacturer;
};

/// Registers a guest account.
struct PortalDirectPlayPayload : PortalPayloadBase<PortalDirectPlayPayload> {
    std::string worldId;
    PortalMetaPayload meta;
    /// The secret of PortalSocialConnectPayload: the install that made the account has logged in to it, as far as
    /// its next login by password goes. Servers that know nothing of it ignore it.
    std::string installKey;
};

/// Logs in with a token.
struct PortalPlayPayload : PortalPayloadBase<PortalPlayPayload> {
    std::string network;
    std::string token;
    std::string worldId;
    PortalMetaPayload meta;
    /// With a password, the secret of PortalSocialConnectPayload: an install that has logged in to the account before
    /// is let in whatever others try with its name. Servers that know nothing of it ignore it.
    std::string installKey;
};

/// Connects the account behind the new token to the logged-in one.
struct PortalSocialConnectPayload : PortalPayloadBase<PortalSocialConnectPayload> {
    std::string authToken;
    std::string network;
    std::string newAuthToken;
    std::string newNetwork;
    /// The secret that names this installation of the game, so that a new password chosen on it later keeps the
    /// login. A secret: never log it. Servers that know nothing of it ignore it.
    std::string installKey;
};

/// Takes a social network off the logged-in account.
struct PortalSocialDisconnectPayload : PortalPayloadBase<PortalSocialDisconnectPayload> {
    std::string authToken;
    std::string network;
    std::string networkToRemove;
};

/// Gives the logged-in account new data.
struct PortalUpdateAccountPayload : PortalPayloadBase<PortalUpdateAccountPayload> {
    std::string authToken;
    std::string network;
    std::string email;
    std::string password;
    std::string username;
    /// As in PortalSocialConnectPayload: a new password keeps the social logins that this installation connected.
    std::string installKey;
};

/// The player's consent flags.
struct PortalPrivacySettings {
    bool accepted3rdPartyAds = false;
    bool accepted3rdPartyPixels = false;
    bool acceptedAttributionEvents = false;
    bool acceptedEmailsOption = false;
};

/// The answer to a registration or a login.
struct PortalPlayResponsePayload : PortalPayloadBase<PortalPlayResponsePayload> {
    std::string gameId;
    std::string marketId;
    int worldId = 0;
    int accountId = 0;
    std::string name;
    std::string nickname;
    std::string password;
    bool guest = false;
    bool firstLogin = false;
    std::string cdnUrl;
    std::string url;
    std::string sessionId;
    std::string masterLoginToken;
    PortalPrivacySettings privacySettings;
    std::optional<std::vector<std::string>> socialLogins;
};

/// One side of an account conflict, described for the player.
struct AccountDetails {
    int worldId = 0;
    std::string text;
};

/// The body of a failed exchange. The server names the failure in `error`; the client fills in `errorCode`.
struct PortalErrorResponsePayload : PortalPayloadBase<PortalErrorResponsePayload> {
    PortalErrorCode errorCode = PortalErrorCode::UNKNOWN;
    std::string error;
    std::string errorText;
    Json::RawText additionalData;
    std::vector<AccountDetails> existingAccountWorldDetails;
    std::vector<AccountDetails> newAccountWorldDetails;
};

/// The answers to connect, disconnect and update, which the client ignores.
struct PortalSocialConnectResponsePayload : PortalPayloadBase<PortalSocialConnectResponsePayload> {
    std::string error;
};

struct PortalSocialDisconnectResponsePayload : PortalPayloadBase<PortalSocialDisconnectResponsePayload> {};

struct PortalUpdateAccountResponsePayload : PortalPayloadBase<PortalUpdateAccountResponsePayload> {};

} // namespace Zavrinto::Core
