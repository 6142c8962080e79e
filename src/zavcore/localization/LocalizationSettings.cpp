/*
 * Reads the localization settings from a JSON resource and sets up the localization service from
 * them. Instance loads the settings on first use and keeps them in a Global. Setup then creates
 * the loader, passes it to the service, chooses the converter, optionally finds the languages by
 * scanning folders, and ends by switching to the editor language.
 */
#include "zavcore/localization/LocalizationSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Runtime.h"
#include "zavcore/localization/LocalizationConstants.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/localization/ValueConverters.h"
#include "zavcore/localization/ValueFormatters.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

// A type of its own gives the settings their own Global slot; the pointer stays null until a load
// succeeds.
struct LoadedSettings {
    std::unique_ptr<LocalizationSettings> Settings;
};

// Used for folder names, whose case may differ: "DE_de" finds de_DE.
std::optional<Locale> ParseLocaleIgnoringCase(std::string_view name)
{
    for (const Locale locale : EnumValues<Locale>()) {
        if (Strings::EqualsIgnoreCase(EnumName(locale), name))
            return locale;
    }
    return std::nullopt;
}

Locale RequireLocale(const std::string& name)
{
    if (const auto locale = ParseEnum<Locale>(name))
        return *locale;
    throw FormatException("'" + name + "' is no locale.");
}

// A missing entry leaves the field at its present value, so the defaults in the class hold. An
// entry of an unsuitable type throws, which ends the whole read.
template <class T>
void ReadField(const nlohmann::json& object, const char* name, T& field)
{
    field = object.value(name, field);
}

} // namespace

LocalizationSettings* LocalizationSettings::Instance()
{
    auto& settings = Global<LoadedSettings>().Settings;
    // A failed load leaves the pointer null, so the next call tries again and callers must expect
    // null.
    if (!settings)
        settings = Load();
    return settings.get();
}

std::unique_ptr<LocalizationSettings> LocalizationSettings::Load()
{
    const std::string name =
        std::string(LocalizationConstants::ResourceRelativePath) + LocalizationConstants::SettingsFileName;
    const auto text = Resources::LoadText(name);
    if (!text)
        return nullptr;

    // Damaged settings are dropped as a whole: the half-filled object dies with the try block and
    // the caller gets null.
    try {
        auto settings = std::make_unique<LocalizationSettings>();
        settings->Read(*text);
        return settings;
    } catch (const std::exception& exception) {
        Log::Error(name + " is damaged: " + exception.what());
        return nullptr;
    }
}

void LocalizationSettings::Read(std::string_view text)
{
    const auto json = nlohmann::json::parse(text);
    for (const std::string& name : json.value("AvailableLanguages", std::vector<std::string>()))
        _availableLanguages->push_back(RequireLocale(name));
    // When the entry is missing, the name of the present value is parsed back, which leaves the
    // field as it was.
    _defaultLanguage = RequireLocale(json.value("DefaultLanguage", EnumName(_defaultLanguage)));
    _editorLanguage = RequireLocale(json.value("EditorLanguage", EnumName(_editorLanguage)));

    ReadField(json, "LocaSourcePath", LocaSourcePath);
    ReadField(json, "UseFuzzyKeysAsWell", UseFuzzyKeysAsWell);
    ReadField(json, "GenerateLocaKeysConstants", GenerateLocaKeysConstants);
    ReadField(json, "RemoveTranslateToolInformationFromKey", RemoveTranslateToolInformationFromKey);
    ReadField(json, "AutoDetectLanguages", AutoDetectLanguages);
    ReadField(json, "EditorLocalizationLoaderTypeString", EditorLocalizationLoaderTypeString);

    // Without this entry an empty object stands in, so the three reads below keep their defaults.
    const auto debug = json.value("DebugSettings", nlohmann::json::object());
    ReadField(debug, "ShowLocaFromDevJsont", DebugSettings.ShowLocaFromDevJsont);
    ReadField(debug, "ShowTranslationWithKey", DebugSettings.ShowTranslationWithKey);
    ReadField(debug, "DisableJsontAutoUpdate", DebugSettings.DisableJsontAutoUpdate);
}

const LocalizationDataCollection* LocalizationSettings::DevLocaData()
{
    // Loaded on first use and then kept; while the file is missing, each call tries again.
    if (!_devLocaData)
        _devLocaData = LocalizationDataCollection::Load(DevLocaFileName);
    return _devLocaData.get();
}

void LocalizationSettings::SetEditorLanguage(Locale language)
{
    _editorLanguage = language;
    LocalizationService::Instance().Switch(language);
}

// Init has to run before anything that switches the language, because Switch needs the loader. The
// language list may be filled after Init, since the service shares it.
void LocalizationSettings::Setup()
{
    const auto loader = GetEditorLocalizationLoader();
    if (!loader)
        return;

    ILocalizationService& service = LocalizationService::Instance();
    service.Init(_defaultLanguage, _availableLanguages, loader);
    SetConverterAndFormatter();
    if (AutoDetectLanguages)
        LoadAvailableLanguages();

    // With no languages there is nothing to fall back on, and both settings stay as they were
    // read.
    if (!_availableLanguages->empty()) {
        if (_editorLanguage == Locale::Unknown)
            SetEditorLanguage(_availableLanguages->front());
        if (_defaultLanguage == Locale::Unknown)
            _defaultLanguage = _availableLanguages->front();
    }
    service.Switch(_editorLanguage);
}

// Null only when no loader type is set, which makes Setup stop before it touches the service. Any
// other name yields the resources loader, with an error logged if the name differs.
std::shared_ptr<ILocalisationLoader> LocalizationSettings::GetEditorLocalizationLoader() const
{
    if (EditorLocalizationLoaderTypeString.empty()) {
        Log::Error("Could not validate settings because editor localization loader is not defined.");
        return nullptr;
    }
    if (EditorLocalizationLoaderTypeString != ResourcesLocalisationLoader::FullName) {
        Log::Error("Could not create editor localization loader from type: " + EditorLocalizationLoaderTypeString +
                   ". Falling back to " + ResourcesLocalisationLoader::FullName);
    }
    return std::make_shared<ResourcesLocalisationLoader>();
}

void LocalizationSettings::LoadAvailableLanguages()
{
    // Cleared in place, because the service holds the same list; a new one would leave it with the
    // old languages.
    _availableLanguages->clear();
    std::error_code error;
    // With the error code, a missing folder is reported here instead of thrown. The list then
    // stays empty and no change is announced.
    const std::filesystem::directory_iterator entries(LocaSourcePath, error);
    if (error) {
        ValidationError = "Localization Directory does not exists";
        return;
    }

    ValidationError.clear();
    for (const auto& entry : entries) {
        // Loose files beside the language folders are passed over without a warning.
        if (!entry.is_directory(error))
            continue;
        const std::string name = entry.path().filename().string();
        if (const auto locale = ParseLocaleIgnoringCase(name))
            _availableLanguages->push_back(*locale);
        else
            Log::Warning(Format("Localization folder {0} is not matching any configured language", name));
    }
    // Sent once after the scan, so listeners see the complete list.
    AvailableLanguagesChanged.Emit(*_availableLanguages);
}

void LocalizationSettings::SetConverterAndFormatter() const
{
    std::shared_ptr<IValueConverter> converter = std::make_shared<DefaultValueConverter>();
    // Either switch is enough to replace the default converter with the debug one.
    if (DebugSettings.ShowLocaFromDevJsont || DebugSettings.ShowTranslationWithKey)
        converter = std::make_shared<DebugValueConverter>();
    // SetConverter takes both objects and accepts no null, so the formatter is passed along even
    // though only the converter varies.
    LocalizationService::Instance().SetConverter(std::make_shared<DefaultValueFormatter>(), converter);
}

} // namespace Zavrinto::Core
