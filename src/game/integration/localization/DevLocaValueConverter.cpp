/*
 * Turns a key and its value into the text to show, with a check in front of DebugValueConverter.
 * While ShowLocaFromDevJsont is on, a development text with fewer values than the plural count
 * asks for yields a marker in place of the text.
 */
#include "game/integration/localization/DevLocaValueConverter.h"

#include "engine/core/Log.h"
#include "zavcore/localization/LocalizationSettings.h"

namespace Zavrinto::Game {

using namespace Core;

std::string DevLocaValueConverter::ConvertValue(std::string_view key, std::string_view value, int pluralCount) const
{
    LocalizationSettings* settings = LocalizationSettings::Instance();
    if (!settings)
        return std::string(value);

    const LocalizationDataCollection* devTexts =
        settings->DebugSettings.ShowLocaFromDevJsont ? settings->DevLocaData() : nullptr;
    const LocalizationDataItem* item = devTexts ? devTexts->GetItem(key) : nullptr;
    // With two values, a count of 3 is reported and a count of 2 is not. cmp_less compares signed
    // with unsigned correctly, so a negative count is never taken for a huge one.
    if (item && std::cmp_less(item->Values.size(), pluralCount)) {
        Engine::Log::Warning("Tried to request plural form from jsont with key: " + item->Key);
        return item->Key + "| missing plural form " + std::to_string(pluralCount);
    }
    return DebugValueConverter().ConvertValue(key, value, pluralCount);
}

} // namespace Zavrinto::Game
