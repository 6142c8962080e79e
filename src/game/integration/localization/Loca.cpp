/*
 * A static front for the one LocalizationService, so that code can ask for a text without having
 * the service injected. The overloads in the header pack their arguments and end in
 * GetFormattedText, while calls without arguments take the service's unformatted path.
 */
#include "game/integration/localization/Loca.h"

#include "engine/core/CurrentCulture.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/localization/LocalizationSettings.h"

namespace Zavrinto::Game {

using namespace Core;

std::string Loca::GetText(std::string_view key)
{
    // Zero picks the first form, as 1 does.
    return GetPluralText(key, 0);
}

std::string Loca::GetPluralText(std::string_view key, int pluralCount)
{
    return LocalizationService::Instance().GetText(key, pluralCount);
}

std::string Loca::GetFormattedText(std::string_view key, std::span<const Engine::FormatArg> parameters, int pluralCount)
{
    return LocalizationService::Instance().GetText(key, parameters, pluralCount);
}

bool Loca::HasKey(std::string_view key)
{
    if (LocalizationService::Instance().IsValidKey(key))
        return true;

    // ShowLocaFromDevJsont is not consulted here, so a key found only in the development texts
    // counts even while they are not shown. Without settings only the service's answer counts.
    LocalizationSettings* settings = LocalizationSettings::Instance();
    const LocalizationDataCollection* devTexts = settings ? settings->DevLocaData() : nullptr;
    return devTexts && devTexts->ContainsKey(key);
}

Engine::NumberCulture Loca::Culture()
{
    return Engine::CurrentCulture();
}

} // namespace Zavrinto::Game
