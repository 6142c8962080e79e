#pragma once

namespace Zavrinto::Game {

/// Changes the player's own settings.
class ISettingsService {
public:
    virtual ~ISettingsService() = default;

    /// Stored and announced, also when it changes nothing.
    virtual void ToggleMaxUpgrades(bool active) = 0;
};

} // namespace Zavrinto::Game
