#pragma once

#include "zavcore/logger/LogTag.h"

#include <string>

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(LoggerSSO, "Com.Zavrinto.Core.Frontend.Logger.LoggerSSO", SSO_Native, SSO_Engine,
                    SSO_PostProcessBuild);

/// Travels to the native class as its number.
enum class SingleSignOnProvider { None = 0, GameCenter = 1, GooglePlayGames = 2, Google = 3, Apple = 4 };

enum class SingleSignOnErrorCode {
    None = 0,
    Unknown = 1,
    Cancelled = 2,
    CommunicationsFailure = 3,
    SignInFailed = 4,
    AppMisconfigured = 5,
    AuthenticationInProgress = 6,
    RestrictedAccess = 7,
    VersionUpdateRequired = 8,
    ResolutionRequired = 9,
    ServiceNotSupported = 10,
    ServiceIsMissing = 11,
    ServiceLacksPermissions = 12,
    ServiceIsUpdating = 13,
    Disabled = 14,
    SilentSignInNotPossible = 15,
    SignOutNeeded = 16,
    CredentialsRevoked = 17,
    TokenExpired = 18
};

/// How to sign in.
struct SingleSignOnConfig {
    SingleSignOnProvider Provider = SingleSignOnProvider::None;
    /// Ask the player where no silent sign-in is possible.
    bool Force = false;
    bool RequestEmail = false;
    /// Also fetch the verification token.
    bool RequestSignature = false;
};

struct SingleSignOnError {
    SingleSignOnErrorCode ErrorCode = SingleSignOnErrorCode::None;
    int NativeErrorCode = -1;
    std::string Message = "Undefined";
};

/// A failure as the native class sends it.
struct SingleSignOnErrorNative {
    /// Throws std::invalid_argument for any other text.
    static SingleSignOnErrorNative FromJson(std::string_view text);
    std::string ToJson() const;

    SingleSignOnProvider Provider = SingleSignOnProvider::None;
    SingleSignOnError Error;
};

} // namespace Zavrinto::Core
