#pragma once

#include <string>
#include <vector>

namespace Zavrinto::Core {

enum class ScrollUnits { Pixels = 0, ScreenPoints = 1 };

/// The settings that the test-automation tool reads. A Global.
struct GameSettings {
    static constexpr int InitSocketListenerPort = 6789;
    static constexpr int TcpSocketListenerPort = 3939;
    static constexpr int TcpEditorListenerPort = 3938;
    static constexpr char PrefsKey[] = "AutomationTest.AutomationTestView";

    static GameSettings& Instance();
    /// Resets the two scroll settings.
    static void InitSettings();

    std::string RaycastTargetsToIgnoreOnIsDisplayed;
    int ScrollSpeedScaleFactor = 0;
    bool ReportEngineLogs = false;
    ScrollUnits ScrollUnitType = ScrollUnits::Pixels;
    bool IgnoreExceptionsAndErrors = false;
    std::vector<std::string> CameraWhitelist;
};

} // namespace Zavrinto::Core
