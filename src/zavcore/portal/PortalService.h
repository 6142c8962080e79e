/*
 * Registers players, logs them in and changes their accounts on a master server over HTTP, keeping
 * the session in memory and the credentials in the secure store. Being authenticated means holding
 * a session and nothing else, so a null session pointer is the logged-out state. The base URL and
 * the key prefix are both empty until SetMasterServer supplies them, so that call belongs before
 * the first request.
 */
#pragma once

#include "zavcore/device_info/IDeviceInfoService.h"
#include "zavcore/network/ICoreNetworkHttp.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Core {

/// Speaks JSON to the account server, and keeps what it hands out in the secure store. Owned by its context.
class PortalService final : public IPortalService, public Engine::Owner {
public:
    struct ApiConstants {
        static constexpr char ACCOUNT_DIRECT_PLAY[] = "/account/direct-play";
        static constexpr char ACCOUNT_PLAY[] = "/account/play";
        static constexpr char ACCOUNT_SOCIAL_CONNECT[] = "/account/social/connect";
        static constexpr char ACCOUNT_SOCIAL_DISCONNECT[] = "/account/social/disconnect";
        static constexpr char ACCOUNT_UPDATE_ACCOUNT[] = "/account/portal/update";
    };

    /// The keys in the secure store, each behind its master server's prefix.
    static constexpr char SECURE_DATA_NAME_KEY[] = "SECURE_DATA_NAME_KEY";
    static constexpr char SECURE_DATA_PASSWORD_KEY[] = "SECURE_DATA_PASSWORD_KEY";
    static constexpr char SECURE_DATA_WORLD_ID_KEY[] = "SECURE_DATA_WORLD_ID_KEY";
    static constexpr char SECURE_DATA_MASTER_LOGIN_TOKEN[] = "SECURE_DATA_MASTER_LOGIN_TOKEN";
    /// Names this installation to the master server, whichever account plays on it, so it outlives the credentials.
    static constexpr char SECURE_DATA_INSTALL_KEY[] = "SECURE_DATA_INSTALL_KEY";

    // Keeps a reference to the HTTP layer, which must therefore outlive this object. Of the
    // device, only the info values have members here, not the service that provides them.
    PortalService(ICoreNetworkHttp& http, IDeviceInfoService& deviceInfoService);

    // Stored credentials alone do not count; a session must exist in memory.
    bool IsAuthenticated() const { return _session != nullptr; }

    void SetMasterServer(std::string masterServerBaseUrl, std::string secureKeyPrefix) override;
    // Null while there is no session. The caller shares ownership, so a pointer taken earlier
    // stays valid after the service lets go of its own.
    SessionInfoPtr CurrentSessionInfo() const override { return _session; }

    void Register(Locale locale, const std::string& clientVersion, int worldId) override;
    void Login(const AuthToken& authToken, Locale locale, const std::string& clientVersion, int worldId) override;
    void Logout() override;

    void ConnectAccount(const AuthToken& authToken) override;
    void DisconnectAccount(AuthNetwork networkToRemove) override;
    void UpdateAccount(const std::string& email, const std::string& password, const std::string& username) override;

    // These three take the prefix as an argument, so they can address the credentials of a master
    // server other than the current one.
    bool HasCredentials(const std::string& secureKeyPrefix) const override;
    std::optional<Credentials> LoadCredentials(const std::string& secureKeyPrefix) const override;
    void DeleteCredentials(const std::string& secureKeyPrefix) override;

    void AddHeader(const std::string& key, std::string value) override;
    void RemoveHeader(const std::string& key) override { _headers.erase(key); }
    // Replaces the whole set, so the JSON defaults for Content-Type and Accept are gone unless the
    // new headers carry them.
    void SetHeaders(HttpHeaders headers) override { _headers = std::move(headers); }

private:
    PortalMetaPayload DescribeClient(Locale locale, const std::string& clientVersion) const;
    void Send(const char* path, std::string json, HttpSuccessCallback onSuccess, HttpErrorCallback onError);
    HttpErrorCallback ReportTo(ErrorEvent& event);
    bool CheckAuthenticated(const char* complaint) const;
    /// Made at its first use.
    std::string InstallKey() const;

    void HandleRegistered(const std::string& body);
    void HandleLoggedIn(const std::string& body, const AuthToken& authToken);
    void StoreLogin(const PortalPlayResponsePayload& answer, const AuthToken& authToken) const;
    void Store(const char* key, const std::string& value) const;
    void StartSession(const PortalPlayResponsePayload& answer, const SessionEvent& event);

    ICoreNetworkHttp& _http;
    DeviceInfoVO _deviceInfo;
    DeviceInfoExtrasVO _deviceExtras;
    // Points to a const object, so a change means putting a new session in place, not editing one
    // that callers may still hold.
    SessionInfoPtr _session;
    std::string _masterServerBaseUrl;
    std::string _secureKeyPrefix;
    HttpHeaders _headers{{"Content-Type", "application/json"}, {"Accept", "application/json"}};
};

} // namespace Zavrinto::Core
