#pragma once

#include "engine/core/Signal.h"
#include "zavcore/localization/ResourcesLocalisationLoader.h"

namespace Zavrinto::Core {

struct LocaDebugSettings {
    /// Shows the development texts in place of the live ones.
    bool ShowLocaFromDevJsont = false;
    bool ShowTranslationWithKey = false;
    /// For the translation tools.
    bool DisableJsontAutoUpdate = false;
};

/// Which languages there are, the debug switches, and the development texts. One is read per run from
/// data/Localization/LocalizationSettings.json.
class LocalizationSettings {
public:
    static constexpr char AssetsFolder[] = "Assets";
    static constexpr char AssetSuffix[] = ".asset";
    static constexpr char LocaKeysFileName[] = "LocaKeys";
    static constexpr char JsontFileExtension[] = "jsont";
    static constexpr char DevLocaFileName[] = "devLoca";

    /// Null while the file is missing or damaged; every call then tries again.
    static LocalizationSettings* Instance();
    static bool IsConfigured() { return Instance() != nullptr; }

    /// Loaded on first use; null when there are none.
    const LocalizationDataCollection* DevLocaData();
    void SetDevLocaData(LocalizationDataPtr texts) { _devLocaData = std::move(texts); }
    /// The list itself, which the service shares.
    const std::shared_ptr<std::vector<Locale>>& AvailableLanguages() const { return _availableLanguages; }
    Locale DefaultLanguage() const { return _defaultLanguage; }
    void SetDefaultLanguage(Locale language) { _defaultLanguage = language; }
    Locale EditorLanguage() const { return _editorLanguage; }
    /// Switches the service too.
    void SetEditorLanguage(Locale language);

    /// Starts the service for a tool. The game has a start-up of its own.
    void Setup();
    /// Null when the settings name no loader.
    std::shared_ptr<ILocalisationLoader> GetEditorLocalizationLoader() const;
    /// Takes the languages from the names of the folders in LocaSourcePath.
    void LoadAvailableLanguages();
    void SetConverterAndFormatter() const;

    std::string LocaSourcePath = "Assets/Localization/";
    // These three are for the translation tools.
    bool UseFuzzyKeysAsWell = true;
    bool GenerateLocaKeysConstants = true;
    bool RemoveTranslateToolInformationFromKey = true;
    LocaDebugSettings DebugSettings;
    /// What the last LoadAvailableLanguages found wrong.
    std::string ValidationError;
    bool AutoDetectLanguages = true;
    std::string EditorLocalizationLoaderTypeString = ResourcesLocalisationLoader::FullName;

    Engine::Signal<const std::vector<Locale>&> AvailableLanguagesChanged;

private:
    static std::unique_ptr<LocalizationSettings> Load();
    void Read(std::string_view text);

    LocalizationDataPtr _devLocaData;
    std::shared_ptr<std::vector<Locale>> _availableLanguages = std::make_shared<std::vector<Locale>>();
    Locale _editorLanguage = Locale::Unknown;
    Locale _defaultLanguage = Locale::Unknown;
};

} // namespace Zavrinto::Core
