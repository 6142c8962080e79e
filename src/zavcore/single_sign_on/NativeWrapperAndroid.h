/*
 * Keeps the two ends of the Android sign-in link: the scene object that hears the answers and the
 * native object that takes the requests. SetListener fills both, so it comes before the other
 * calls.
 */
#pragma once

#include "engine/core/Handle.h"
#include "zavcore/single_sign_on/INativeWrapper.h"

namespace Engine {
// A forward declaration is enough here, since a shared_ptr may name an incomplete type.
class NativeObject;
}

namespace Zavrinto::Core::SingleSignOn {

/// Calls the Android sign-in class. Where that is missing, each call logs an error and a sign-in fails.
class NativeWrapperAndroid final : public INativeWrapper {
public:
    // Looked up by this text at run time, so the Android class must keep its full name, also
    // through build steps that rename code.
    static constexpr std::string_view ClassName = "com.zavrinto.core.singlesignon.engine.SingleSignOnEngineToNative";

    void SetListener(Engine::SceneObject& listener) override;
    std::optional<std::string> GetPlayerId(SingleSignOnProvider provider) override;
    std::optional<std::string> GetPlayerDisplayName(SingleSignOnProvider provider) override;
    std::optional<std::string> GetPlayerEmail(SingleSignOnProvider provider) override;
    std::shared_ptr<ISingleSignOnSignature> GetVerificationSignature(SingleSignOnProvider provider) override;
    bool IsAuthenticated(SingleSignOnProvider provider) override;
    void Authenticate(const SingleSignOnConfig& config) override;
    void SignOut(SingleSignOnProvider provider) override;
    bool IsProviderAvailable(SingleSignOnProvider provider) override;
    bool IsTokenValid(SingleSignOnProvider) override { return true; }

private:
    // Logs when it returns false; `call` only names the caller in that log.
    bool CheckNative(std::string_view call) const;
    /// Nothing without the native object, and when it answers null.
    std::optional<std::string> AskText(const std::string& method, SingleSignOnProvider provider) const;
    void FailAuthentication(SingleSignOnProvider provider, SingleSignOnErrorCode code, std::string message) const;

    // FailAuthentication dereferences this without a check.
    Engine::Handle<Engine::SceneObject> _listener;
    // Null until SetListener has found the Android class.
    std::shared_ptr<Engine::NativeObject> _native;
};

} // namespace Zavrinto::Core::SingleSignOn
