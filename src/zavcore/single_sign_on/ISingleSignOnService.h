#pragma once

#include "engine/core/Handle.h"
#include "zavcore/single_sign_on/SingleSignOnSignatures.h"
#include "zavcore/single_sign_on/SingleSignOnTypes.h"

#include <memory>
#include <optional>

namespace Zavrinto::Core {

/// Gets the answers of the platform's game service. An implementation is an Engine::Owner.
class ISingleSignOnGameCallbacks {
public:
    virtual ~ISingleSignOnGameCallbacks() = default;

    virtual void OnAuthenticationSuccess(SingleSignOnProvider provider) = 0;
    virtual void OnAuthenticationFailed(SingleSignOnProvider provider, const SingleSignOnError& error) = 0;
    virtual void OnVerificationSignatureSuccess(SingleSignOnProvider provider) = 0;
    virtual void OnVerificationSignatureFailed(SingleSignOnProvider provider, const SingleSignOnError& error) = 0;
    virtual void OnSignedOut(SingleSignOnProvider provider) = 0;
};

/// Signs the player in with a game service of the platform.
class ISingleSignOnService {
public:
    virtual ~ISingleSignOnService() = default;

    /// Answers that arrive before this are dropped.
    virtual void Init(Engine::Handle<ISingleSignOnGameCallbacks> gameCallbacks) = 0;
    /// A sign-in that cannot even start fails inside this call.
    virtual void Authenticate(const SingleSignOnConfig& config) = 0;
    virtual bool IsAuthenticated(SingleSignOnProvider provider) = 0;
    virtual std::optional<std::string> GetPlayerId(SingleSignOnProvider provider) = 0;
    virtual std::optional<std::string> GetPlayerDisplayName(SingleSignOnProvider provider) = 0;
    virtual std::optional<std::string> GetPlayerEmail(SingleSignOnProvider provider) = 0;
    virtual void SignOut(SingleSignOnProvider provider) = 0;
    virtual bool IsProviderAvailable(SingleSignOnProvider provider) = 0;
    virtual bool IsTokenValid(SingleSignOnProvider provider) = 0;

    /// Null when the provider has no signature, or one of another type.
    template <class T>
    std::shared_ptr<T> GetVerificationSignature(SingleSignOnProvider provider)
    {
        return std::dynamic_pointer_cast<T>(GetAnyVerificationSignature(provider));
    }

private:
    virtual std::shared_ptr<ISingleSignOnSignature> GetAnyVerificationSignature(SingleSignOnProvider provider) = 0;
};

} // namespace Zavrinto::Core
