/*
 * Sets out what a platform must provide for signing in: direct queries for each provider, and
 * requests whose outcome reaches a listener as messages. It is a different type from the
 * INativeWrapper of the secure data, told apart by its namespace.
 */
#pragma once

#include "zavcore/single_sign_on/SingleSignOnSignatures.h"
#include "zavcore/single_sign_on/SingleSignOnTypes.h"

#include <memory>
#include <optional>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core::SingleSignOn {

/// One platform's sign-in. It answers with messages to the listener's NativeReceiver.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;

    // Needed before Authenticate, or its outcome has no receiver.
    virtual void SetListener(Engine::SceneObject& listener) = 0;
    virtual std::optional<std::string> GetPlayerId(SingleSignOnProvider provider) = 0;
    virtual std::optional<std::string> GetPlayerDisplayName(SingleSignOnProvider provider) = 0;
    virtual std::optional<std::string> GetPlayerEmail(SingleSignOnProvider provider) = 0;
    // Returned as the base type; ISingleSignOnService casts a signature to the type its caller
    // asks for.
    virtual std::shared_ptr<ISingleSignOnSignature> GetVerificationSignature(SingleSignOnProvider provider) = 0;
    virtual bool IsAuthenticated(SingleSignOnProvider provider) = 0;
    virtual void Authenticate(const SingleSignOnConfig& config) = 0;
    virtual void SignOut(SingleSignOnProvider provider) = 0;
    virtual bool IsProviderAvailable(SingleSignOnProvider provider) = 0;
    virtual bool IsTokenValid(SingleSignOnProvider provider) = 0;
};

} // namespace Zavrinto::Core::SingleSignOn
