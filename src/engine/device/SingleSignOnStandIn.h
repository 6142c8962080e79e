#pragma once

#include "engine/device/NativeObject.h"
#include "engine/device/SecureStore.h"

#include <optional>

namespace Engine {

/// Stands in for the phone's game service. Its one player exists only on this machine, and is made at the first
/// sign-in; until then, and after a sign-out, only a forced sign-in succeeds.
class SingleSignOnStandIn final : public NativeObject {
public:
    static constexpr std::string_view ClassName = "com.zavrinto.core.singlesignon.engine.SingleSignOnEngineToNative";

    SingleSignOnStandIn();

    /// Ends the next sign-in with this error code of the framework's.
    void FailNextSignIn(int errorCode, std::string message) { _nextFailure = {errorCode, std::move(message)}; }

private:
    struct Failure {
        int Code = 0;
        std::string Message;
    };

    void Authenticate(int provider, bool force, bool wantsSignature);
    std::optional<Failure> FindFailure(int provider, bool force);
    void SignOut(int provider);
    /// Empty unless the player is signed in with this provider.
    std::string WhenSignedIn(const NativeArgs& args, const std::string& value) const;
    void Answer(std::string method, std::string argument) const;

    SecureStore _account{"game_service"};
    std::string _listenerPath;
    std::optional<int> _signedInProvider;
    std::optional<Failure> _nextFailure;
};

} // namespace Engine
