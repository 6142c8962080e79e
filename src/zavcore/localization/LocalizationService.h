/*
 * Declares the service that holds the current language, its texts and the objects that load,
 * convert and format them. Callers reach it through Instance, call Init and then Switch, and read
 * texts with GetText.
 */
#pragma once

#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/localization/LocalizationDataCollection.h"

namespace Zavrinto::Core {

/// The run's one localization service. A Global, so it survives a reload.
class LocalizationService final : public ILocalizationService {
public:
    LocalizationService();

    static ILocalizationService& Instance();

    void Init(Locale defaultLanguage, LocaleListPtr availableLanguages,
              std::shared_ptr<ILocalisationLoader> loader) override;
    void Switch(Locale language) override;
    void SetConverter(std::shared_ptr<IValueFormatter> valueFormatter,
                      std::shared_ptr<IValueConverter> valueConverter) override;
    Locale GetMatchingLocaleForSystemLanguage() const override;
    std::string GetText(std::string_view key, int pluralCount) const override;
    std::string GetText(std::string_view key, TextParameters parameters, int pluralCount) const override;
    Locale CurrentLanguage() const override { return _currentLanguage; }
    Locale DefaultLanguage() const override { return _defaultLanguage; }
    const std::vector<Locale>& AvailableLanguages() const override { return *_availableLanguages; }
    // True also for a key whose item has no forms.
    bool IsValidKey(std::string_view key) const override { return FindItem(key) != nullptr; }

    /// Back to the start, except that the loaded texts and the loader stay.
    void Dispose() override;

private:
    // Null for an empty key, for an unknown one, and while no texts are loaded. The result belongs
    // to the loaded collection, so do not keep it across a Switch.
    const LocalizationDataItem* FindItem(std::string_view key) const;

    // Null until a Switch has loaded texts.
    LocalizationDataPtr _localizationData;
    // Null until Init, and Switch requires it.
    std::shared_ptr<ILocalisationLoader> _localeLoader;
    // This and the converter are set from construction on.
    std::shared_ptr<IValueFormatter> _valueFormatter;
    std::shared_ptr<IValueConverter> _valueConverter;
    Locale _currentLanguage = Locale::Unknown;
    Locale _defaultLanguage = Locale::Unknown;
    // Never null, as AvailableLanguages dereferences it.
    LocaleListPtr _availableLanguages;
};

} // namespace Zavrinto::Core
