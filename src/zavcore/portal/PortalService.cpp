/*
 * Talks to the account server over HTTP, and keeps the current session and the stored credentials.
 * Each request is written as JSON and posted by Send to the address that SetMasterServer has to
 * set first. The answer to a registration or a login is checked, stored under the current key
 * prefix, and then made into the session, whose event is raised last. Connecting, disconnecting
 * and updating need that session, since its master token speaks for the account, and their answers
 * only raise an event. Failed requests become an error record and reach the listeners of the
 * matching error event.
 */
#include "zavcore/portal/PortalService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/portal/PortalLoggerEnum.h"
#include "zavcore/secure_data/SecureDataService.h"

#include <array>
#include <fmt/format.h>
#include <sodium.h>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

// For a request that succeeded with a body that is no usable session; it goes out with the code
// UNKNOWN.
constexpr char UnreadableAnswer[] = "The account server's answer could not be read.";
// Counted before the key is written as hexadecimal text, which takes two characters a byte: 48 in
// all.
constexpr std::size_t InstallKeyBytes = 24;

// An empty text leaves the choice of world to the server: 0 and -1 give "", 7 gives "7".
std::string WorldIdText(int worldId)
{
    return worldId < 1 ? "" : std::to_string(worldId);
}

// Turns the exception for unreadable text into an empty result. Other exceptions pass through.
template <class Record>
std::optional<Record> TryRead(const std::string& body)
{
    try {
        return Record::FromJson(body);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

/// Any JSON object reads as an answer, and storing an empty one would wipe the player's only way into their account.
std::optional<PortalPlayResponsePayload> ReadSessionAnswer(const std::string& body)
{
    const auto answer = TryRead<PortalPlayResponsePayload>(body);
    return answer && !answer->sessionId.empty() ? answer : std::nullopt;
}

// A name that the enum lacks is no failure: it becomes UNKNOWN, and the name itself stays in the
// record's error.
PortalErrorCode GetErrorCodeFromString(const std::string& name)
{
    return ParseEnum<PortalErrorCode>(name).value_or(PortalErrorCode::UNKNOWN);
}

PortalErrorResponsePayload ParsePortalErrorResponse(const std::string& errorText, const HttpResponse& response)
{
    // A response without a body is read as empty text, which is no record, and so takes the
    // fallback below.
    auto record = TryRead<PortalErrorResponsePayload>(response.Body.value_or(""));
    // What does not name a failure is not the server's error record, so the text from the HTTP
    // layer stands in for it, with the code left at UNKNOWN.
    if (!record || record->error.empty())
        return {.error = errorText};
    // Replaces whatever code the body may have held, because the server's own word for the failure
    // is the name in error.
    record->errorCode = GetErrorCodeFromString(record->error);
    return *record;
}

/// Empty for a token of another network.
std::string PasswordOf(const AuthToken& authToken)
{
    // The first colon ends the username: "ann:a:b" gives "a:b". A token with no colon has no
    // password to give.
    const std::size_t colon = authToken.Token.find(':');
    if (authToken.AuthNetwork != AuthNetwork::ZAVRINTO_PORTAL || colon == std::string::npos)
        return {};
    return authToken.Token.substr(colon + 1);
}

} // namespace

// The device is read once, here, and each later request describes it with these same values.
PortalService::PortalService(ICoreNetworkHttp& http, IDeviceInfoService& deviceInfoService)
    : _http(http),
      _deviceInfo(deviceInfoService.ReadDeviceInfo(false)),
      _deviceExtras(deviceInfoService.GetDeviceInfoExtras(false))
{}

void PortalService::SetMasterServer(std::string masterServerBaseUrl, std::string secureKeyPrefix)
{
    // The session's token belongs to the former server and must not be used with the next one.
    _session = nullptr;
    _masterServerBaseUrl = std::move(masterServerBaseUrl);
    _secureKeyPrefix = std::move(secureKeyPrefix);
}

void PortalService::Register(Locale locale, const std::string& clientVersion, int worldId)
{
    const PortalDirectPlayPayload request{
        .worldId = WorldIdText(worldId), .meta = DescribeClient(locale, clientVersion), .installKey = InstallKey()};
    Send(ApiConstants::ACCOUNT_DIRECT_PLAY, request.ToJson(),
         {this, [this](const std::string& body, const HttpResponse&) { HandleRegistered(body); }},
         ReportTo(OnRegisterError));
}

void PortalService::Login(const AuthToken& authToken, Locale locale, const std::string& clientVersion, int worldId)
{
    const PortalPlayPayload request{
        .network = EnumName(authToken.AuthNetwork),
        .token = authToken.Token,
        .worldId = WorldIdText(worldId),
        .meta = DescribeClient(locale, clientVersion),
        // Only a password needs it: it names the install beside the name it is sent with.
        .installKey = authToken.AuthNetwork == AuthNetwork::ZAVRINTO_PORTAL ? InstallKey() : std::string(),
    };
    // The token is captured by value, since the answer comes after Login has returned and the
    // caller's token may be gone by then. HandleLoggedIn needs it to decide what to store.
    Send(ApiConstants::ACCOUNT_PLAY, request.ToJson(),
         {this, [this, authToken](const std::string& body, const HttpResponse&) { HandleLoggedIn(body, authToken); }},
         ReportTo(OnLoginError));
}

void PortalService::Logout()
{
    // Cleared before the event, so listeners already find nobody logged in. Nothing is sent to the
    // server, and the stored credentials stay for the next login.
    _session = nullptr;
    OnLogout.Emit();
}

void PortalService::ConnectAccount(const AuthToken& authToken)
{
    // The request below reads the session's token, so it must not be reached while the session is
    // null.
    if (!CheckAuthenticated("Not authenticated in connect account."))
        return;
    // The first pair names the logged-in account, by its master token whatever network it logged
    // in with. The second pair is the login to be connected to it.
    const PortalSocialConnectPayload request{
        .authToken = _session->MasterLoginToken,
        .network = EnumName(AuthNetwork::MASTER_TOKEN),
        .newAuthToken = authToken.Token,
        .newNetwork = EnumName(authToken.AuthNetwork),
        .installKey = InstallKey(),
    };
    // Not ReportTo, which passes on only the code and the name: listeners here also get the
    // details of both accounts in a conflict.
    const auto reportError = [this](const std::string& errorText, const HttpResponse& response) {
        const PortalErrorResponsePayload error = ParsePortalErrorResponse(errorText, response);
        OnConnectAccountError.Emit(error.errorCode, error);
    };
    Send(ApiConstants::ACCOUNT_SOCIAL_CONNECT, request.ToJson(), {this, [this] { OnConnectAccountSuccess.Emit(); }},
         {this, reportError});
}

void PortalService::DisconnectAccount(AuthNetwork networkToRemove)
{
    if (!CheckAuthenticated("Not authenticated in disconnect account."))
        return;
    // The network to remove is given by name alone; the only token sent is that of the logged-in
    // account.
    const PortalSocialDisconnectPayload request{
        .authToken = _session->MasterLoginToken,
        .network = EnumName(AuthNetwork::MASTER_TOKEN),
        .networkToRemove = EnumName(networkToRemove),
    };
    Send(ApiConstants::ACCOUNT_SOCIAL_DISCONNECT, request.ToJson(),
         {this, [this] { OnDisconnectAccountSuccess.Emit(); }}, ReportTo(OnDisconnectAccountError));
}

void PortalService::UpdateAccount(const std::string& email, const std::string& password, const std::string& username)
{
    if (!CheckAuthenticated("Not authenticated in update account."))
        return;
    const PortalUpdateAccountPayload request{
        .authToken = _session->MasterLoginToken,
        .network = EnumName(AuthNetwork::MASTER_TOKEN),
        .email = email,
        .password = password,
        .username = username,
        .installKey = InstallKey(),
    };
    Send(ApiConstants::ACCOUNT_UPDATE_ACCOUNT, request.ToJson(), {this, [this] { OnUpdateAccountSuccess.Emit(); }},
         ReportTo(OnUpdateAccountError));
}

bool PortalService::HasCredentials(const std::string& secureKeyPrefix) const
{
    // The name stands for the whole set, as both registering and logging in write it. An entry
    // that exists but is empty still counts.
    return SecureDataService::Load(secureKeyPrefix + SECURE_DATA_NAME_KEY).has_value();
}

std::optional<Credentials> PortalService::LoadCredentials(const std::string& secureKeyPrefix) const
{
    if (!HasCredentials(secureKeyPrefix))
        return std::nullopt;
    // Only the name is known to exist. Another missing entry reads as empty text, and a world id
    // that is missing or no number becomes 0.
    const auto load = [&](const char* key) { return SecureDataService::Load(secureKeyPrefix + key).value_or(""); };
    return Credentials{
        .Username = load(SECURE_DATA_NAME_KEY),
        .Password = load(SECURE_DATA_PASSWORD_KEY),
        .MasterLoginToken = load(SECURE_DATA_MASTER_LOGIN_TOKEN),
        .WorldId = Strings::ParseNumber<int>(load(SECURE_DATA_WORLD_ID_KEY)).value_or(0),
    };
}

void PortalService::DeleteCredentials(const std::string& secureKeyPrefix)
{
    // The install key is left out on purpose of this list's scope: it names the installation and
    // not the account, and so outlives the credentials.
    for (const char* key :
         {SECURE_DATA_NAME_KEY, SECURE_DATA_PASSWORD_KEY, SECURE_DATA_WORLD_ID_KEY, SECURE_DATA_MASTER_LOGIN_TOKEN})
        SecureDataService::Delete(secureKeyPrefix + key);
}

void PortalService::AddHeader(const std::string& key, std::string value)
{
    // A key that is already there gets the new value. The headers go with each later request, not
    // just the next.
    _headers.insert_or_assign(key, std::move(value));
}

PortalMetaPayload PortalService::DescribeClient(Locale locale, const std::string& clientVersion) const
{
    // Everything but a local network is reported as "wwan", and that includes having no
    // connection.
    const bool isOnLocalNetwork =
        SystemInfo::Instance().InternetReachability == NetworkReachability::ViaLocalAreaNetwork;
    return {
        .clientVersion = clientVersion,
        .deviceHardware = _deviceInfo.DeviceModelIdentifier,
        .deviceName = _deviceExtras.HumanReadableDeviceName,
        .locale = EnumName(locale),
        .networkType = isOnLocalNetwork ? "wlan" : "wwan",
        .operatingSystemName = _deviceInfo.OSType,
        .operatingSystemVersion = _deviceInfo.OSVersion,
        .userAgent = _deviceInfo.UserAgent,
        .deviceManufacturer = _deviceExtras.DeviceBrand,
    };
}

void PortalService::Send(const char* path, std::string json, HttpSuccessCallback onSuccess, HttpErrorCallback onError)
{
    if (_masterServerBaseUrl.empty())
        throw InvalidOperationException("PortalService SetMasterServer was not called before using masterServer url");
    // The path is joined straight onto the base address, so a slash between them has to come from
    // one of the two.
    _http.Post(std::move(json), _masterServerBaseUrl + path, std::move(onSuccess), std::move(onError), _headers);
}

HttpErrorCallback PortalService::ReportTo(ErrorEvent& event)
{
    // The event is captured by reference and used after this method has returned, so it must be a
    // member of the service and never a local. Listeners get the server's name for the failure, or
    // the HTTP layer's text if there was no readable record.
    return {this, [&event](const std::string& errorText, const HttpResponse& response) {
                const PortalErrorResponsePayload error = ParsePortalErrorResponse(errorText, response);
                event.Emit(error.errorCode, error.error);
            }};
}

bool PortalService::CheckAuthenticated(const char* complaint) const
{
    if (!IsAuthenticated())
        CoreLogger::Error(PortalLoggerEnum::Portal_PortalService, complaint);
    return IsAuthenticated();
}

std::string PortalService::InstallKey() const
{
    // The key lies under the server's prefix, so each prefix has a secret of its own.
    const std::string key = _secureKeyPrefix + SECURE_DATA_INSTALL_KEY;
    if (auto stored = SecureDataService::Load(key))
        return *stored;
    // Without the library no secret can be trusted; no key is none to the server, and the next start tries again.
    if (sodium_init() < 0) {
        CoreLogger::Error(PortalLoggerEnum::Portal_PortalService, "The cryptography library could not be started.");
        return {};
    }
    std::array<unsigned char, InstallKeyBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte keep the leading zero: the bytes 10 and 255 give "0aff", where
    // unpadded digits would give "aff" and a varying length.
    std::string made = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Saved so that later requests under this prefix send the same secret, by which the server can
    // know the installation again.
    SecureDataService::Save(key, made);
    return made;
}

void PortalService::HandleRegistered(const std::string& body)
{
    const auto answer = ReadSessionAnswer(body);
    if (!answer) {
        OnRegisterError.Emit(PortalErrorCode::UNKNOWN, UnreadableAnswer);
        return;
    }
    // Everything is stored before the event is raised: a listener finds the credentials in place,
    // and one that sets another master server cannot change the prefix halfway. Unlike StoreLogin,
    // this overwrites even with empty values, since the account is new.
    Store(SECURE_DATA_NAME_KEY, answer->name);
    Store(SECURE_DATA_WORLD_ID_KEY, std::to_string(answer->worldId));
    Store(SECURE_DATA_PASSWORD_KEY, answer->password);
    Store(SECURE_DATA_MASTER_LOGIN_TOKEN, answer->masterLoginToken);
    StartSession(*answer, OnRegisterSuccess);
}

void PortalService::HandleLoggedIn(const std::string& body, const AuthToken& authToken)
{
    auto answer = ReadSessionAnswer(body);
    if (!answer) {
        OnLoginError.Emit(PortalErrorCode::UNKNOWN, UnreadableAnswer);
        return;
    }
    // An admin login leaves the stored credentials as they were, so the next ordinary login still
    // finds the player's own.
    if (authToken.AuthNetwork != AuthNetwork::ADMIN_TOKEN)
        StoreLogin(*answer, authToken);
    // The store has the answer's token for next time; this session goes on with the one that opened it.
    if (authToken.AuthNetwork == AuthNetwork::MASTER_TOKEN)
        answer->masterLoginToken = authToken.Token;
    StartSession(*answer, OnLoginSuccess);
}

void PortalService::StoreLogin(const PortalPlayResponsePayload& answer, const AuthToken& authToken) const
{
    // Another account's secrets must go, even when there is nothing to put in their place.
    const bool nameChanged = SecureDataService::Load(_secureKeyPrefix + SECURE_DATA_NAME_KEY) != answer.name;
    // Must follow the comparison above, which would otherwise find the new name and see no change.
    // With "ann" stored, an answer for "bob" without a master token clears the stored one, while
    // such an answer for "ann" keeps it. No stored name counts as a change.
    Store(SECURE_DATA_NAME_KEY, answer.name);
    Store(SECURE_DATA_WORLD_ID_KEY, std::to_string(answer.worldId));
    if (nameChanged || !answer.masterLoginToken.empty())
        Store(SECURE_DATA_MASTER_LOGIN_TOKEN, answer.masterLoginToken);

    // The password that just opened the account wins over the one in the answer. A login without a
    // password, such as by master token, falls back to the answer's, and if that is empty too, the
    // stored one stays unless the name changed.
    const std::string usedPassword = PasswordOf(authToken);
    const std::string& password = usedPassword.empty() ? answer.password : usedPassword;
    if (nameChanged || !password.empty())
        Store(SECURE_DATA_PASSWORD_KEY, password);
}

void PortalService::Store(const char* key, const std::string& value) const
{
    SecureDataService::Save(_secureKeyPrefix + key, value);
}

void PortalService::StartSession(const PortalPlayResponsePayload& answer, const SessionEvent& event)
{
    // A copy for the listeners, one of whom may log out.
    const auto session = std::make_shared<const SessionInfo>(answer);
    // Set before the event, so that a listener can call ConnectAccount or UpdateAccount at once,
    // which need a session.
    _session = session;
    event.Emit(session);
}

} // namespace Zavrinto::Core
