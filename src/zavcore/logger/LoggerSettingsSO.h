#pragma once

#include "engine/math/Color.h"
#include "zavcore/logger/ICoreLoggerHandler.h"

#include <memory>
#include <unordered_map>

namespace Zavrinto::Core {

/// The colour of one tag, and which of its levels are written.
struct TagSettings {
    std::string TagName;
    std::string CategoryName;
    Engine::Color Color;
    bool Verbose = false;
    bool Log = false;
    bool Info = false;
    bool Warning = false;
    bool Error = false;
    bool Exception = false;
    /// Tooling clears this, then adds every declared tag again to find the entries that are obsolete.
    bool IsStillValid = true;

    bool Allows(LogLevel level) const;
};

/// Entries are shared with the handlers, so a changed switch counts from the next call.
using TagSettingsPtr = std::shared_ptr<TagSettings>;

struct LoggerCategory {
    std::string CategoryName;
    std::vector<TagSettingsPtr> TagSettingsEntries;
    bool IsStillValid = true;

    /// An entry of that name that is there already keeps its values, and only becomes valid again.
    void AddTag(const TagSettings& newTag);
    void RemoveInvalids();
};

/// Finds a tag's entry among those that the categories held when it was made.
class TagSettingsTable {
public:
    TagSettingsTable() = default;
    explicit TagSettingsTable(const std::vector<LoggerCategory>& categories);

    /// Null when the tag has no entry, or the entry's switch for the level is off.
    const TagSettings* FindEnabled(LogTag tag, LogLevel level) const;

private:
    std::unordered_map<std::string, TagSettingsPtr> _entries;
};

/// Which tags are written, and how.
struct LoggerSettingsSO {
    static constexpr std::string_view SettingsPath = "ZavCore/Settings/Logger/";
    static constexpr std::string_view Name = "LoggerSettings";

    /// The shipped settings, loaded once; null when they are missing or damaged.
    static std::shared_ptr<LoggerSettingsSO> Instance();

    /// The draft that tooling edits while a category is being added.
    LoggerCategory NewCategory;
    std::vector<LoggerCategory> LoggerCategories;
    bool LogTime = false;
};

/// The settings that the client ships.
struct CoreLoggerSettings : LoggerSettingsSO {};

} // namespace Zavrinto::Core
