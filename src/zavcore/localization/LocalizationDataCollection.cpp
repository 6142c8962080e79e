/*
 * Turns the text of a language file into a dictionary of items and looks them up by key. Load
 * fetches the text and passes it to Parse, which fills parallel key and value lists before the
 * dictionary is used.
 */
#include "zavcore/localization/LocalizationDataCollection.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "zavcore/localization/LocalizationConstants.h"

#include <algorithm>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

constexpr std::string_view FormSeparator = "||";

std::vector<std::string> ParseForms(std::string_view text)
{
    std::vector<std::string> forms;
    if (text.empty())
        return forms;

    // Split takes a single character, so "||" first becomes a line break, which cannot otherwise
    // occur within one line. The written "\n" is decoded only after splitting and trimming, or it
    // would start a new form.
    for (const std::string& form : Strings::Split(Strings::ReplaceAll(text, FormSeparator, "\n"), '\n'))
        forms.push_back(Strings::ReplaceAll(Strings::Trim(form), "\\n", "\n"));
    return forms;
}

} // namespace

std::string_view LocalizationDataItem::FormFor(int pluralCount) const
{
    if (Values.empty())
        return {};
    // With three forms, 0 and 1 give the first and 5 gives the third. The view points into this
    // item and must not outlive it.
    return Values[std::clamp(pluralCount, 1, int(Values.size())) - 1];
}

LocalizationDataCollection LocalizationDataCollection::Parse(std::string_view text)
{
    LocalizationDataCollection collection;
    auto& stored = collection._localisationDictionary;
    for (const std::string& rawLine : Strings::Split(text, '\n')) {
        const std::string line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;

        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Warning("Skipped a line of a text file that is not 'key = text': " + line);
            continue;
        }
        const std::string key = Strings::Trim(line.substr(0, equals));
        stored.Keys.push_back(key);
        // Only the first '=' separates, so the text may hold more of them. A key "menu.title" is
        // cleaned to "menu_title".
        stored.Values.push_back({key, Strings::ReplaceAll(key, ".", "_"), ParseForms(line.substr(equals + 1))});
    }
    // The loop fills only Keys and Values, while GetItem searches Dictionary, so this must follow
    // the loop.
    stored.OnAfterDeserialize();
    return collection;
}

LocalizationDataPtr LocalizationDataCollection::Load(std::string_view name)
{
    const auto text = Resources::LoadText(std::string(LocalizationConstants::ResourceRelativePath).append(name));
    return text ? std::make_shared<LocalizationDataCollection>(Parse(*text)) : nullptr;
}

const LocalizationDataItem* LocalizationDataCollection::GetItem(std::string_view key) const
{
    const auto found = DataItems().find(key);
    return found == DataItems().end() ? nullptr : &found->second;
}

} // namespace Zavrinto::Core
