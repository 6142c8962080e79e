#pragma once

#include <string>

namespace Zavrinto::Core {

/// How the game is registered with the sign-in services.
struct SingleSignOnSettings {
    static constexpr char SettingsPath[] = "ZavCore/Settings/SingleSignOn/";
    static constexpr char FileName[] = "SingleSignOnProperties";
    static constexpr char Extention[] = ".asset";

    /// Read on first use and kept for the run. Null for a missing file, and for a damaged one, which is logged.
    static const SingleSignOnSettings* Instance();

    std::string WebClientIDAndroid;
    std::string WebClientIDiOS;
    bool EnableAppleSignIn = false;
    bool EnableGoogleSignInOnApple = true;
};

} // namespace Zavrinto::Core
