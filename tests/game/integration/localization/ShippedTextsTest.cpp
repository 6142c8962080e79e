/*
 * Checks the shipped texts against the source tree, which is read as plain text at run time and
 * therefore has to lie beside the resource folder. One test gathers the keys quoted in the sources
 * and those in the loaded languages, and wants each of them in every available language with the
 * same placeholders. The other walks through the key catalogue line by line, keeps track of the
 * open namespaces and compares each constant's name and place with its key.
 */
#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/localization/LocalizationSettings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace Zavrinto::Game {
namespace {

using namespace Core;
using namespace Engine;
using ShippedTextsTest = Testing::EngineTest;

/// Every literal in the sources that begins with "Base.", which includes the whole key catalogue.
std::set<std::string> KeysInTheSources()
{
    std::set<std::string> keys;
    // Links are resolved first, so that the parent is that of the real resource folder and "src"
    // is found next to it.
    const auto sources = std::filesystem::canonical(Resources::Folder()).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string code = entry.is_regular_file() ? Files::Read(entry.path()).value() : "";
        // The position is that of the opening quote. With quotes at 10 and 19 the key starts at 11
        // and has 19 - 10 - 1 = 8 characters, as "Base.A.B" does.
        for (auto at = code.find("\"Base."); at != std::string::npos; at = code.find("\"Base.", at + 1))
            keys.insert(code.substr(at + 1, code.find('"', at + 1) - at - 1));
    }
    return keys;
}

/// What is completed at run time ends in a separator, has a format item, or names only a family.
bool IsWholeKey(const std::string& key)
{
    // "Base.Generic" has one dot and names a family, "Base.Generic.Ok" has two and names a text.
    const bool namesAText = std::ranges::count(key, '.') >= 2;
    return namesAText && !key.ends_with('.') && !key.ends_with('_') && key.find_first_of("{< ") == std::string::npos;
}

/// Each format item, with its pattern.
std::set<std::string> PlaceholdersOf(const LocalizationDataItem& item)
{
    // As a set it ignores order and repetition, and it pools the plural forms: "{0} of {1}" equals
    // "{1}: {0}", but "{0:N0}" differs from "{0}".
    std::set<std::string> placeholders;
    for (const std::string& form : item.Values) {
        for (auto at = form.find('{'); at != std::string::npos; at = form.find('{', at + 1))
            placeholders.insert(form.substr(at, form.find('}', at) - at + 1));
    }
    return placeholders;
}

TEST_F(ShippedTextsTest, EveryKeyHasATextWithTheSamePlaceholdersInEveryLanguage)
{
    std::set<std::string> keys = KeysInTheSources();
    // Incomplete keys are dropped before the languages add theirs, since no text could be found
    // under them.
    std::erase_if(keys, std::not_fn(IsWholeKey));
    // Guards against a scan that found nothing, with which the loops below would check far too
    // little.
    ASSERT_TRUE(keys.contains("Base.Generic.Ok"));

    std::map<std::string, LocalizationDataPtr> languages;
    for (const Locale locale : *LocalizationSettings::Instance()->AvailableLanguages()) {
        const auto texts = languages[EnumName(locale)] = ResourcesLocalisationLoader().LoadLocalisationData(locale);
        ASSERT_TRUE(texts) << EnumName(locale);
        // A key that a single language has is thereby demanded of the others too, even if no
        // source names it.
        for (const auto& [key, item] : texts->DataItems())
            keys.insert(key);
    }

    for (const std::string& key : keys) {
        const LocalizationDataItem* english = languages.at("en_US")->GetItem(key);
        for (const auto& [language, texts] : languages) {
            const LocalizationDataItem* item = texts->GetItem(key);
            // An entry whose form for one is empty counts as missing. Where English itself lacks
            // the key, the placeholders have nothing to be compared with and that check is
            // skipped.
            if (!item || item->FormFor(1).empty())
                ADD_FAILURE() << key << " has no text in " << language;
            else if (english && PlaceholdersOf(*item) != PlaceholdersOf(*english))
                ADD_FAILURE() << key << " has other placeholders in " << language << " than in English";
        }
    }
}

/// Ignoring case, so that "_" stands before every letter.
std::string SortingForm(std::string name)
{
    // In ASCII "_" is 95, after the capitals, which end at 90, but before the small letters, which
    // begin at 97. The parameter is unsigned because tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

TEST_F(ShippedTextsTest, EveryCatalogueKeyIsNamedAfterItsPlaceInAlphabeticalOrder)
{
    const auto header =
        std::filesystem::canonical(Resources::Folder()).parent_path() / "src/zavcore/localization/LocaKeys.h";
    // Joins a literal that was wrapped onto the next line with its constant, because the patterns
    // below see one line at a time.
    const std::string code = std::regex_replace(Files::Read(header).value(), std::regex("=\\s*\""), "= \"");
    const std::regex opening(R"re(^namespace ([\w:]+) \{)re");
    const std::regex constant(R"re(^inline constexpr char (\w+)\[\] = "([^"]*)";)re");

    // A stack of the open namespaces. One opening line makes one entry, even if it names several
    // levels with "::".
    std::vector<std::string> path;
    std::set<std::string> seen;
    // By the namespace that holds them: the last name of a namespace ("<namespace>/") and of a constant.
    std::map<std::string, std::string> lastNames;
    const auto expectInOrder = [&](const std::string& scope, const std::string& name) {
        // Starts out empty, so the first name of a scope passes. The comparison is strict, so a
        // repeated name fails as well.
        std::string& last = lastNames[scope];
        EXPECT_LT(last, SortingForm(name)) << name << " stands after a name that it should precede";
        last = SortingForm(name);
    };
    std::istringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, opening)) {
            const std::string name = std::regex_replace(match[1].str(), std::regex("::"), ".");
            expectInOrder((path.empty() ? "" : path.back()) + "/", name);
            path.push_back(name);
        } else if (line.starts_with("} // namespace") && !path.empty()) {
            // Only a closing brace with its namespace comment takes an entry off. Without that
            // comment the following constants would be checked against the wrong prefix.
            path.pop_back();
        } else if (std::regex_search(line, match, constant) && !path.empty()) {
            // Inside Generic the prefix is "Generic.", so "Base.Generic.Ok" leaves "Ok" as the
            // expected name. Dots in the rest turn into underscores: "Base.Generic.A.B" has to be
            // named A_B.
            const std::string prefix = path.back() == "Zavrinto.Core.LocaKeys.Base" ? "" : path.back() + ".";
            const std::string key = match[2];
            const std::string expected = "Base." + prefix;
            // The smaller length keeps substr from throwing when a key is shorter than the
            // expected prefix.
            std::string last = key.substr(std::min(key.size(), expected.size()));
            std::ranges::replace(last, '.', '_');
            EXPECT_TRUE(key.starts_with(expected) && last == match[1].str()) << key << " is named " << match[1];
            EXPECT_TRUE(seen.insert(key).second) << key << " is listed twice";
            expectInOrder(path.back(), match[1]);
        }
    }
    // The lower bound makes the test fail if the patterns stop matching the header, when no other
    // check would run.
    EXPECT_GE(seen.size(), 399u);
}

} // namespace
} // namespace Zavrinto::Game
