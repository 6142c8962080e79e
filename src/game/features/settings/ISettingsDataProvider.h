#pragma once

namespace Zavrinto::Game {

/// Reads the player's own settings, which are kept on the device.
class ISettingsDataProvider {
public:
    virtual ~ISettingsDataProvider() = default;

    /// Whether an upgrade button buys as many levels as the quarter can pay for, instead of one.
    virtual bool IsMaxUpgradesActive() const = 0;
};

} // namespace Zavrinto::Game
