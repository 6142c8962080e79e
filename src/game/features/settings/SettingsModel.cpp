/*
 * Keeps one switch in memory in front of the device's preferences, filled by the first read or by
 * a write.
 */
#include "game/features/settings/SettingsModel.h"

#include "game/features/idle/IdleMessages.h"
#include "modules/helpers/PlayerPrefsHelper.h"

namespace Zavrinto::Game {

using namespace Modules;

bool SettingsModel::IsMaxUpgradesActive() const
{
    if (!_isMaxUpgradesActive)
        _isMaxUpgradesActive = PlayerPrefsHelper::GetBool(MaxUpgradePlayerPrefsToggleKey);
    return *_isMaxUpgradesActive;
}

void SettingsModel::SetMaxUpgradesActive(bool active)
{
    _isMaxUpgradesActive = active;
    PlayerPrefsHelper::SetBool(MaxUpgradePlayerPrefsToggleKey, active);
    // Published last, so that a listener that asks the model gets the new value.
    _messageHubService.Publish(IdleMessages::ToggleMaxUpgradesMessage{.Active = active});
}

} // namespace Zavrinto::Game
