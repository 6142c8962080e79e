#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Format.h"
#include "engine/core/Signal.h"
#include "zavcore/localization/Locale.h"

#include <optional>

namespace Zavrinto::Core {

class ILocalisationLoader;
class IValueConverter;
class IValueFormatter;

/// Shared, so that the service sees what the list's owner changes later.
using LocaleListPtr = std::shared_ptr<const std::vector<Locale>>;
/// Without a list a text is not formatted at all; with an empty one it is.
using TextParameters = std::optional<std::span<const Engine::FormatArg>>;

/// Holds the texts of one language at a time. A look-up never fails: a key without a text comes back as it is.
class ILocalizationService : public Engine::IDisposable {
public:
    /// Loads nothing yet.
    virtual void Init(Locale defaultLanguage, LocaleListPtr availableLanguages,
                      std::shared_ptr<ILocalisationLoader> loader) = 0;
    /// Loads the language and takes on its number culture, refreshes every localized label, then raises
    /// OnLanguageChanged; also when the language is the current one, or has no texts. Throws before Init.
    virtual void Switch(Locale language) = 0;
    virtual void SetConverter(std::shared_ptr<IValueFormatter> valueFormatter,
                              std::shared_ptr<IValueConverter> valueConverter) = 0;
    /// The device's language when that is available, else the default one.
    virtual Locale GetMatchingLocaleForSystemLanguage() const = 0;

    virtual std::string GetText(std::string_view key, int pluralCount = 0) const = 0;
    virtual std::string GetText(std::string_view key, TextParameters parameters, int pluralCount = 0) const = 0;

    virtual Locale CurrentLanguage() const = 0;
    virtual Locale DefaultLanguage() const = 0;
    virtual const std::vector<Locale>& AvailableLanguages() const = 0;
    virtual bool IsValidKey(std::string_view key) const = 0;

    Engine::Signal<Locale> OnLanguageChanged;
};

} // namespace Zavrinto::Core
