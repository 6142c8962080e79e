/*
 * Sets up the localization service at the start and reacts to each language it reports. Initialize
 * gives the service its languages, loader and converters, subscribes to changes and only then
 * switches to the start language. That language comes from the preferences, with the system
 * language or the default to fall back on. OnLanguageChanged writes the same preference, so the
 * choice carries over to the next run.
 */
#include "game/integration/localization/LocalizationHandler.h"

#include "engine/storage/Preferences.h"
#include "game/integration/localization/ILocalizedElement.h"
#include "game/integration/localization/LocaTime.h"
#include "zavcore/localization/LocalizationRichText.h"
#include "zavcore/localization/LocalizationSettings.h"
#include "zavcore/localization/RefreshAllLoaded.h"
#include "zavcore/localization/ValueConverters.h"
#include "zavcore/localization/ValueFormatters.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;

void LocalizationHandler::Initialize()
{
    LocalizationRichText::Enable();

    const auto& settings = Require(LocalizationSettings::Instance(), "The localization settings file");
    _localizationService.Init(settings.DefaultLanguage(), settings.AvailableLanguages(),
                              std::make_shared<ResourcesLocalisationLoader>());
    _localizationService.SetConverter(std::make_shared<DefaultValueFormatter>(),
                                      std::make_shared<DefaultValueConverter>());
    // Subscribed before the first Switch, so that a change it reports also reaches
    // OnLanguageChanged.
    _localizationService.OnLanguageChanged.Add(this, &LocalizationHandler::OnLanguageChanged);
    _localizationService.Switch(ChooseStartLanguage());
}

void LocalizationHandler::Dispose()
{
    _localizationService.OnLanguageChanged.RemoveAll(this);
}

Locale LocalizationHandler::ChooseStartLanguage() const
{
    const std::string stored = Preferences::GetString(CurrentLocaleKey);
    // Nothing stored means that no language was saved yet, so the system's language decides.
    if (stored.empty())
        return _localizationService.GetMatchingLocaleForSystemLanguage();

    const auto locale = ParseEnum<Locale>(stored);
    // A stored name that does not parse, or a language that is no longer on offer, leads to the
    // default language and not to the system's.
    const bool available = locale && std::ranges::count(_localizationService.AvailableLanguages(), *locale);
    return available ? *locale : _localizationService.DefaultLanguage();
}

void LocalizationHandler::OnLanguageChanged(Locale currentLocale)
{
    // Unknown must not be stored, since it would replace the player's last real choice.
    if (currentLocale == Locale::Unknown)
        return;

    Preferences::SetString(CurrentLocaleKey, EnumName(currentLocale));
    // The time texts come first, because an element that writes a duration while it updates would
    // otherwise use the previous language's units.
    LocaTime::RefreshTextIds();
    RefreshAllLoaded<ILocalizedElement>(&ILocalizedElement::UpdateLocalization);
}

} // namespace Zavrinto::Game
