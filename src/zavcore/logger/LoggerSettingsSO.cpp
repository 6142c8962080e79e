/*
 * Loads the logger settings from a JSON resource and answers whether a tag may be written at a
 * level. Instance reads the resource on first need, and the readers above it build categories with
 * their tag entries. Handlers then make a TagSettingsTable from these, which shares the entries
 * but is not told of ones added later.
 */
#include "zavcore/logger/LoggerSettingsSO.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "zavcore/logger/CoreLoggerHelpers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zavrinto::Core {

namespace {

using Json = nlohmann::ordered_json;

struct LoadedLoggerSettings {
    std::shared_ptr<LoggerSettingsSO> Instance;
};

TagSettings ReadTag(const Json& json)
{
    // A missing "Levels" or "TagName" throws and so discards the whole settings, while a missing
    // or unreadable colour just falls back to the default.
    const auto levels = json.at("Levels").get<std::vector<std::string>>();
    const auto has = [&](LogLevel level) { return std::ranges::count(levels, Engine::EnumName(level)) > 0; };
    return {
        .TagName = json.at("TagName").get<std::string>(),
        .Color = Engine::Color::Parse(json.value("Color", "")).value_or(CoreLoggerEngineHelpers::GetDefaultColor()),
        .Verbose = has(LogLevel::Verbose),
        .Log = has(LogLevel::Log),
        .Info = has(LogLevel::Info),
        .Warning = has(LogLevel::Warning),
        .Error = has(LogLevel::Error),
        .Exception = has(LogLevel::Exception),
    };
}

std::shared_ptr<LoggerSettingsSO> ReadSettings(const Json& json)
{
    auto settings = std::make_shared<CoreLoggerSettings>();
    settings->LogTime = json.value("LogTime", false);
    // An object keyed by category name, with a list of tags under each; ordered_json keeps the
    // order of the text.
    for (const auto& [name, tags] : json.at("LoggerCategories").items()) {
        LoggerCategory category{.CategoryName = name};
        // Of two tags with one name in a category, AddTag keeps the first.
        for (const Json& tag : tags)
            category.AddTag(ReadTag(tag));
        settings->LoggerCategories.push_back(std::move(category));
    }
    return settings;
}

std::shared_ptr<LoggerSettingsSO> LoadSettings()
{
    const std::string path = fmt::format("{}{}", LoggerSettingsSO::SettingsPath, LoggerSettingsSO::Name);
    const auto text = Engine::Resources::LoadText(path);
    if (!text)
        return nullptr;
    try {
        // The handler below catches both broken JSON and missing or mistyped fields, so half-read
        // settings are never returned.
        return ReadSettings(Json::parse(*text));
    } catch (const Json::exception& error) {
        Engine::Log::Error(fmt::format("The logger settings in {} are damaged: {}", path, error.what()));
        return nullptr;
    }
}

} // namespace

bool TagSettings::Allows(LogLevel level) const
{
    switch (level) {
    case LogLevel::Verbose: return Verbose;
    case LogLevel::Log: return Log;
    case LogLevel::Info: return Info;
    case LogLevel::Warning: return Warning;
    case LogLevel::Error: return Error;
    case LogLevel::Exception: return Exception;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

void LoggerCategory::AddTag(const TagSettings& newTag)
{
    const auto existing = std::ranges::find(TagSettingsEntries, newTag.TagName, &TagSettings::TagName);
    if (existing != TagSettingsEntries.end()) {
        (*existing)->IsStillValid = true;
        return;
    }
    TagSettings& added = *TagSettingsEntries.emplace_back(std::make_shared<TagSettings>(newTag));
    // Copied into the entry so that a log line can name the category from the entry alone.
    added.CategoryName = CategoryName;
    added.IsStillValid = true;
}

void LoggerCategory::RemoveInvalids()
{
    // A table made earlier shares ownership of its entries, so it still finds those removed here.
    std::erase_if(TagSettingsEntries, [](const TagSettingsPtr& entry) { return !entry->IsStillValid; });
}

TagSettingsTable::TagSettingsTable(const std::vector<LoggerCategory>& categories)
{
    for (const LoggerCategory& category : categories) {
        // Category "Net" with tag "Http" gets the key "Net_Http", which is how LogTag::Name spells
        // it. A key that is there already keeps its first entry.
        for (const TagSettingsPtr& entry : category.TagSettingsEntries)
            // Always with the underscore, so a tag whose name has none is never written.
            _entries.emplace(category.CategoryName + "_" + entry->TagName, entry);
    }
}

const TagSettings* TagSettingsTable::FindEnabled(LogTag tag, LogLevel level) const
{
    const auto found = _entries.find(tag.Name());
    return found != _entries.end() && found->second->Allows(level) ? found->second.get() : nullptr;
}

std::shared_ptr<LoggerSettingsSO> LoggerSettingsSO::Instance()
{
    auto& instance = Engine::Global<LoadedLoggerSettings>().Instance;
    // A failed load leaves this null, so the next call tries again.
    if (!instance)
        instance = LoadSettings();
    return instance;
}

} // namespace Zavrinto::Core
