/*
 * Converts between locale names, dropdown options and flags. Options are numbered by position,
 * with 0 for no locale and the available languages after it, so the functions that make and read
 * options must walk the same list in the same order.
 */
#include "game/features/guild/view/GuildLocales.h"

#include "engine/core/EnumNames.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/icons/IconFactory.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/localization/LocaKeys.h"

namespace Zavrinto::Game {

std::vector<std::string> GuildLocales::Options(const Core::ILocalizationService& localization)
{
    std::vector<std::string> options{Loca::GetText(Core::LocaKeys::Base::Guild::NoLocale)};
    for (const Core::Locale locale : localization.AvailableLanguages())
        options.push_back(Engine::EnumName(locale));
    return options;
}

std::optional<std::string> GuildLocales::LocaleAt(const Core::ILocalizationService& localization, int option)
{
    const auto& languages = localization.AvailableLanguages();
    // Option 0 and anything outside the list both mean no locale. With two languages, option 2
    // gives languages[1] and option 3 gives nothing.
    if (option <= 0 || option > std::ssize(languages))
        return std::nullopt;
    return Engine::EnumName(languages[option - 1]);
}

int GuildLocales::OptionOf(const Core::ILocalizationService& localization, const std::string& locale)
{
    const auto& languages = localization.AvailableLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (Engine::EnumName(languages[i]) == locale)
            return int(i) + 1;
    }
    // A name that matches no available language falls back to the no-locale option.
    return 0;
}

std::shared_ptr<const Engine::Sprite> GuildLocales::FlagOf(const Core::ILocalizationService& localization,
                                                           const IconFactory& icons, const std::string& locale)
{
    for (const Core::Locale language : localization.AvailableLanguages()) {
        if (Engine::EnumName(language) == locale)
            return icons.GetLanguageIcon(language);
    }
    // The same fallback for flags: an unmatched name gets the icon of the Unknown locale.
    return icons.GetLanguageIcon(Core::Locale::Unknown);
}

} // namespace Zavrinto::Game
