#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Zavrinto::Core {
class ILocalizationService;
}

namespace Zavrinto::Game {

class IconFactory;

/// The languages that a guild can name, as the locale dropdowns list them: first "no language", then each language
/// that the game offers, by its Locale member name.
struct GuildLocales {
    static std::vector<std::string> Options(const Core::ILocalizationService& localization);
    /// None for option 0 or one out of range.
    static std::optional<std::string> LocaleAt(const Core::ILocalizationService& localization, int option);
    /// 0 for none, or a language that the game does not offer.
    static int OptionOf(const Core::ILocalizationService& localization, const std::string& locale);
    /// The flag of an offered language, or the one for an unknown language.
    static std::shared_ptr<const Engine::Sprite> FlagOf(const Core::ILocalizationService& localization,
                                                        const IconFactory& icons, const std::string& locale);
};

} // namespace Zavrinto::Game
