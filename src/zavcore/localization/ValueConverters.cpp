/*
 * Turns the result of a text lookup into what is shown. The debug converter may first swap the
 * live value for the development text, and then leaves the marking to Annotate.
 */
#include "zavcore/localization/ValueConverters.h"

#include "zavcore/localization/LocalizationSettings.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

std::string DefaultValueConverter::ConvertValue(std::string_view key, std::string_view value, int) const
{
    return std::string(value.empty() ? key : value);
}

// A missing text shows its key whatever withKey says: key "play" with an empty value gives "play |
// missing".
std::string DebugValueConverter::Annotate(std::string_view key, std::string_view value, bool withKey)
{
    if (value.empty())
        return std::string(key) + " | missing";
    return withKey ? fmt::format("{} | {}", value, key) : std::string(value);
}

std::string DebugValueConverter::ConvertValue(std::string_view key, std::string_view value, int pluralCount) const
{
    LocalizationSettings& settings =
        Engine::Require(LocalizationSettings::Instance(), "The localization settings file");
    if (settings.DebugSettings.ShowLocaFromDevJsont) {
        const LocalizationDataCollection* devTexts = settings.DevLocaData();
        if (!devTexts)
            return NoDevLocaText;
        const LocalizationDataItem* item = devTexts->GetItem(key);
        // A key unknown to the development texts becomes an empty value, so it shows as missing
        // instead of falling back to the live text.
        value = item ? item->FormFor(pluralCount) : std::string_view();
    }
    return Annotate(key, value, settings.DebugSettings.ShowTranslationWithKey);
}

} // namespace Zavrinto::Core
