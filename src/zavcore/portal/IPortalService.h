#pragma once

#include "engine/core/Signal.h"
#include "engine/net/HttpHeaders.h"
#include "zavcore/localization/Locale.h"
#include "zavcore/portal/Credentials.h"
#include "zavcore/portal/SessionInfo.h"

namespace Zavrinto::Core {

/// The client of the account (master) server, and the keeper of each such server's credentials.
/// It sends the token it is given, and neither retries nor falls back to another. What sends returns at once, and
/// raises one of its two events later; it throws InvalidOperationException before SetMasterServer.
class IPortalService {
public:
    using SessionEvent = Engine::Signal<const SessionInfoPtr&>;
    using ErrorEvent = Engine::Signal<PortalErrorCode, const std::string&>;

    virtual ~IPortalService() = default;

    /// Drops the current session. Credentials are stored under the prefix.
    virtual void SetMasterServer(std::string masterServerBaseUrl, std::string secureKeyPrefix) = 0;
    /// Null while nobody is logged in.
    virtual SessionInfoPtr CurrentSessionInfo() const = 0;
    /// 0 before the first login.
    int CurrentAccountId() const
    {
        const SessionInfoPtr session = CurrentSessionInfo();
        return session ? session->AccountId : 0;
    }

    /// Makes a guest account. A world id below 1 leaves the choice to the server.
    virtual void Register(Locale locale, const std::string& clientVersion, int worldId) = 0;
    virtual void Login(const AuthToken& authToken, Locale locale, const std::string& clientVersion, int worldId) = 0;
    virtual void Logout() = 0;

    /// Without a session these three log an error, and raise no event.
    virtual void ConnectAccount(const AuthToken& authToken) = 0;
    virtual void DisconnectAccount(AuthNetwork networkToRemove) = 0;
    virtual void UpdateAccount(const std::string& email, const std::string& password, const std::string& username) = 0;

    virtual bool HasCredentials(const std::string& secureKeyPrefix) const = 0;
    virtual std::optional<Credentials> LoadCredentials(const std::string& secureKeyPrefix) const = 0;
    virtual void DeleteCredentials(const std::string& secureKeyPrefix) = 0;

    virtual void AddHeader(const std::string& key, std::string value) = 0;
    virtual void RemoveHeader(const std::string& key) = 0;
    /// Replaces the default headers too.
    virtual void SetHeaders(Engine::HttpHeaders headers) = 0;

    SessionEvent OnRegisterSuccess;
    ErrorEvent OnRegisterError;
    SessionEvent OnLoginSuccess;
    ErrorEvent OnLoginError;
    Engine::Signal<> OnConnectAccountSuccess;
    Engine::Signal<PortalErrorCode, const PortalErrorResponsePayload&> OnConnectAccountError;
    Engine::Signal<> OnDisconnectAccountSuccess;
    ErrorEvent OnDisconnectAccountError;
    Engine::Signal<> OnUpdateAccountSuccess;
    ErrorEvent OnUpdateAccountError;
    Engine::Signal<> OnLogout;
};

} // namespace Zavrinto::Core
