/*
 * Serves texts in the current language and moves the whole client from one language to another.
 * Init stores the loader and the list of languages, Switch loads the texts and refreshes the
 * components, and GetText then finds an item, picks its form and passes it through the converter
 * and, given parameters, the formatter. Init must come before the first Switch.
 */
#include "zavcore/localization/LocalizationService.h"

#include "engine/core/CurrentCulture.h"
#include "engine/runtime/Runtime.h"
#include "zavcore/localization/ILocalisationLoader.h"
#include "zavcore/localization/LocalizedText.h"
#include "zavcore/localization/MultiLocalizationComponent.h"
#include "zavcore/localization/RefreshAllLoaded.h"
#include "zavcore/localization/ValueConverters.h"
#include "zavcore/localization/ValueFormatters.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

NumberCulture CultureOf(Locale locale)
{
    using enum Locale;
    constexpr Locale GroupedByPoint[] = {es_AR, bs_BA, pt_BR, da_DK, de_DE, en_DK, es_ES, el_GR,
                                         hr_HR, id_ID, it_IT, nl_NL, ro_RO, sr_CS, sl_SI, tr_TR};
    constexpr Locale GroupedBySpace[] = {bg_BG, cs_CZ, fi_FI, fr_FR, hu_HU, lt_LT,
                                         nb_NO, pl_PL, pt_PT, ru_RU, sk_SK, sv_SE};

    if (std::ranges::count(GroupedByPoint, locale))
        return {.DecimalSeparator = ",", .GroupSeparator = "."};
    // The group separator is a no-break space, so a number is not wrapped in the middle.
    if (std::ranges::count(GroupedBySpace, locale))
        return {.DecimalSeparator = ",", .GroupSeparator = "\u00A0"};
    if (locale == de_CH)
        return {.DecimalSeparator = ".", .GroupSeparator = "'"};
    return {};
}

} // namespace

LocalizationService::LocalizationService()
{
    // Gives the converter, the formatter and the language list their non-null starting values,
    // which the other methods use unchecked.
    Dispose();
}

ILocalizationService& LocalizationService::Instance()
{
    return Global<LocalizationService>();
}

void LocalizationService::Init(Locale defaultLanguage, LocaleListPtr availableLanguages,
                               std::shared_ptr<ILocalisationLoader> loader)
{
    Require(availableLanguages, "The list of available languages");
    _defaultLanguage = defaultLanguage;
    // The list is shared, not copied, so what its owner adds later shows up in AvailableLanguages.
    _availableLanguages = std::move(availableLanguages);
    _localeLoader = std::move(loader);
}

void LocalizationService::Switch(Locale language)
{
    _currentLanguage = language;
    _localizationData = Require(_localeLoader, "The loader that Init stores").LoadLocalisationData(language);
    SetCurrentCulture(CultureOf(language));

    // Texts and number culture are replaced first, so components refresh against the new language.
    // Subscribers to the event come last and find the loaded components already updated.
    RefreshAllLoaded<LocalizedText>(&LocalizedText::UpdateComponent);
    RefreshAllLoaded<AbstractMultiLocalizationComponent>(&AbstractMultiLocalizationComponent::UpdateComponent);
    OnLanguageChanged.Emit(language);
}

void LocalizationService::SetConverter(std::shared_ptr<IValueFormatter> valueFormatter,
                                       std::shared_ptr<IValueConverter> valueConverter)
{
    // Both are checked before either is stored, because GetText calls them without a null check.
    Require(valueFormatter, "The value formatter");
    Require(valueConverter, "The value converter");
    _valueFormatter = std::move(valueFormatter);
    _valueConverter = std::move(valueConverter);
}

Locale LocalizationService::GetMatchingLocaleForSystemLanguage() const
{
    const Locale locale = LocaleExtensions::ToLocale(SystemInfo::Instance().Language);
    // The match is on the exact locale: an English system gives en_US, so a list with only en_GB
    // yields the default language.
    return std::ranges::count(AvailableLanguages(), locale) ? locale : _defaultLanguage;
}

std::string LocalizationService::GetText(std::string_view key, int pluralCount) const
{
    const LocalizationDataItem* item = FindItem(key);
    // A known key without forms returns the key itself and skips the converter. An unknown key
    // does reach the converter, with an empty text.
    if (item && item->Values.empty())
        return std::string(key);
    return _valueConverter->ConvertValue(key, item ? item->FormFor(pluralCount) : std::string_view(), pluralCount);
}

std::string LocalizationService::GetText(std::string_view key, TextParameters parameters, int pluralCount) const
{
    std::string text = GetText(key, pluralCount);
    // The move avoids a copy, which the conditional expression would otherwise make of the local
    // string.
    return parameters ? _valueFormatter->FormatValue(text, *parameters) : std::move(text);
}

void LocalizationService::Dispose()
{
    SetConverter(std::make_shared<DefaultValueFormatter>(), std::make_shared<DefaultValueConverter>());
    OnLanguageChanged.Clear();
    _currentLanguage = Locale::Unknown;
    _defaultLanguage = Locale::Unknown;
    // A new empty list, not a cleared one: the old list may still belong to the caller of Init,
    // and a null would break AvailableLanguages.
    _availableLanguages = std::make_shared<std::vector<Locale>>();
}

const LocalizationDataItem* LocalizationService::FindItem(std::string_view key) const
{
    return _localizationData && !key.empty() ? _localizationData->GetItem(key) : nullptr;
}

} // namespace Zavrinto::Core
