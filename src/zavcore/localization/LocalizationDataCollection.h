#pragma once

#include "zavcore/localization/SerializableDictionary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zavrinto::Core {

/// One text with its plural forms.
struct LocalizationDataItem {
    std::string Key;
    /// The key as an identifier, for tools.
    std::string CleanedKey;
    std::vector<std::string> Values;

    /// By position, not by a language's rule: up to 1 the first, 2 the second, and so on to the last.
    /// Empty when there are no forms.
    std::string_view FormFor(int pluralCount) const;
};

using LocalizationDataCollectionDict = SerializableDictionary<std::string, LocalizationDataItem>;

class LocalizationDataCollection;
using LocalizationDataPtr = std::shared_ptr<const LocalizationDataCollection>;

/// The texts of one language.
class LocalizationDataCollection {
public:
    /// Reads `key = text` lines, where "\n" is a line break and "||" starts the next plural form. Empty lines and those
    /// that begin with '#' are skipped; so is a line without '=', with a warning.
    static LocalizationDataCollection Parse(std::string_view text);
    /// From data/Localization; null when there is no such file.
    static LocalizationDataPtr Load(std::string_view name);

    bool ContainsKey(std::string_view key) const { return GetItem(key) != nullptr; }
    const LocalizationDataItem* GetItem(std::string_view key) const;
    /// Replaces an item with the same key.
    void SetKey(const LocalizationDataItem& item)
    {
        _localisationDictionary.Dictionary.insert_or_assign(item.Key, item);
    }
    const auto& DataItems() const { return _localisationDictionary.Dictionary; }

private:
    LocalizationDataCollectionDict _localisationDictionary;
};

} // namespace Zavrinto::Core
