/*
 * Reads and writes two developer settings straight through the preferences and keeps no copy, so a
 * change shows at the next read.
 */
#include "game/devtools/ApplicationDebugService.h"

#include "engine/storage/Preferences.h"

namespace Zavrinto::Game {

namespace Preferences = Engine::Preferences;

bool ApplicationDebugService::IsSsoDisabled() const
{
    return Preferences::GetInt(SsoDisabledKey, 0) == 1;
}

void ApplicationDebugService::SetIsSsoDisabled(bool disabled)
{
    Preferences::SetInt(SsoDisabledKey, disabled ? 1 : 0);
}

std::optional<std::string> ApplicationDebugService::SavedServerURL() const
{
    // The key is tested first so that a stored empty text stays distinct from nothing stored.
    if (!Preferences::HasKey(SavedServerURLKey))
        return std::nullopt;
    return Preferences::GetString(SavedServerURLKey);
}

void ApplicationDebugService::SetSavedServerURL(const std::optional<std::string>& url)
{
    if (url)
        Preferences::SetString(SavedServerURLKey, *url);
    else
        Preferences::DeleteKey(SavedServerURLKey);
}

} // namespace Zavrinto::Game
