/*
 * Checks three tables: from the machine's language to a supported locale, from a locale to its
 * market id, and from a count to the plural form of a language.
 */
#include "zavcore/localization/Locale.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using namespace LocaleExtensions;
using enum Locale;

TEST(LocaleTest, FollowsTheMachinesLanguage)
{
    // Regions without a locale of their own fall back to one of the same language, and Serbian to
    // hr_HR.
    const std::pair<const char*, Locale> cases[] = {{"de_AT.UTF-8", de_DE}, {"C.UTF-8", en_US}, {"zh_TW", zh_CN},
                                                    {"sr@latin", hr_HR},    {"uk_UA", Unknown}, {"xx", Unknown}};
    for (const auto& [name, locale] : cases)
        EXPECT_EQ(ToLocale(Engine::LanguageOfLocale(name)), locale) << name;
}

TEST(LocaleTest, TheMarketIsTheCountryWithFewExceptions)
{
    const std::map<Locale, std::string> exceptions{
        {Unknown, "en"}, {bs_BA, "bs"}, {en_DK, "en"}, {sr_CS, "rs"}, {en_GB, "uk"}};
    for (const Locale locale : Engine::EnumValues<Locale>()) {
        // Skips the language and underscore, so "de_DE" gives "de". Unknown has no such shape and
        // is covered by the exceptions.
        const std::string country = Engine::Strings::ToLower(Engine::EnumName(locale).substr(3));
        EXPECT_EQ(ToMarketId(locale), exceptions.contains(locale) ? exceptions.at(locale) : country);
    }
    EXPECT_EQ(ToMarketId(static_cast<Locale>(40)), "en");
}

TEST(LocaleTest, PicksPluralForms)
{
    const int counts[] = {0, 1, 2, 3, 5, 11, 20, 21, 100, 104, 112};
    // Each digit is the form for the count at the same position. In Russian 21 takes form 0 like
    // 1, and 104 takes form 1 like 2; Polish differs at 21, which takes form 2.
    const std::pair<Locale, std::string> forms[] = {
        {ar_AE, "01233444534"}, {ru_RU, "20112220212"}, {lt_LT, "20111220212"},   {pl_PL, "20112222212"},
        {cs_CZ, "20112222222"}, {ro_RO, "10111122211"}, {sl_SI, "01230000030"},   {fr_FR, "00111111111"},
        {de_DE, "10111111111"}, {ja_JP, "00000000000"}, {Unknown, "00000000000"},
    };
    for (const auto& [locale, expected] : forms) {
        std::string actual;
        for (const int count : counts)
            actual += std::to_string(PluralForm(locale)(count));
        EXPECT_EQ(actual, expected) << Engine::EnumName(locale);
    }
}

} // namespace
} // namespace Testing
