#pragma once

#include "engine/math/Geometry.h"

namespace Zavrinto::Game {

/// Whose safe area is used: the platform's, the whole screen, or that of a simulated phone.
enum class SimDevice { None = 0, Disable = 1, iPhoneX = 2, iPhoneXsMax = 3 };

/// The part of the screen that the interface may use, in pixels. A Global.
class SafeAreaProvider {
public:
    static SafeAreaProvider& Instance();

    /// How far the interface may reach beyond the safe area on each side.
    int ModTop = 0;
    int ModBottom = 0;
    int ModLeft = 0;
    int ModRight = 0;

    SimDevice GetSimDevice() const { return _simDevice; }
    void SetSimDevice(SimDevice device) { _simDevice = device; }

    Engine::Rect SafeAreaRect() const { return GetSafeArea(_simDevice); }
    Engine::Rect GetSafeArea(SimDevice device) const;

private:
    SimDevice _simDevice = SimDevice::None;
};

} // namespace Zavrinto::Game
