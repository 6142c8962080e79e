#pragma once

#include "game/features/settings/ISettingsService.h"
#include "game/features/settings/SettingsModel.h"

namespace Zavrinto::Game {

/// Writes to the settings model. The main context owns it.
class SettingsService final : public ISettingsService {
public:
    explicit SettingsService(ISettingsModel& model) : _model(model) {}

    void ToggleMaxUpgrades(bool active) override { _model.SetMaxUpgradesActive(active); }

private:
    ISettingsModel& _model;
};

} // namespace Zavrinto::Game
