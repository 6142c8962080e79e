#pragma once

#include "zavcore/localization/ILocalizationService.h"

namespace Zavrinto::Game {

/// Starts localization in the player's language, remembers a change of it, and refreshes the texts that code has built.
/// The application's context owns it.
class LocalizationHandler final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr char CurrentLocaleKey[] = "CurrentLocale";

    explicit LocalizationHandler(Core::ILocalizationService& localizationService)
        : _localizationService(localizationService)
    {}

    /// Throws without the localization settings.
    void Initialize() override;
    void Dispose() override;

private:
    Core::Locale ChooseStartLanguage() const;
    void OnLanguageChanged(Core::Locale currentLocale);

    Core::ILocalizationService& _localizationService;
};

} // namespace Zavrinto::Game
