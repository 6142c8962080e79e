#pragma once

#include "game/features/settings/ISettingsDataProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <optional>

namespace Zavrinto::Game {

/// The writable side of the settings, for SettingsService.
class ISettingsModel : public ISettingsDataProvider {
public:
    virtual void SetMaxUpgradesActive(bool active) = 0;
};

/// Keeps the settings in the device's preferences, and reads them on first use. The main context owns it.
class SettingsModel final : public ISettingsModel {
public:
    static constexpr std::string_view MaxUpgradePlayerPrefsToggleKey = "MaxUpgradeToggle";

    explicit SettingsModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    bool IsMaxUpgradesActive() const override;
    void SetMaxUpgradesActive(bool active) override;

private:
    Core::IMessageHubService& _messageHubService;
    mutable std::optional<bool> _isMaxUpgradesActive;
};

} // namespace Zavrinto::Game
