/*
 * Maps system languages to locales, and locales to market ids and plural rules. PluralForm hands
 * back a plain function that turns a count into the zero-based index of a plural form. These
 * functions keep no state, so the pointer can be stored and called at any time.
 */
#include "zavcore/localization/Locale.h"

#include <array>

namespace Zavrinto::Core::LocaleExtensions {
namespace {

using enum Locale;

/// Indexed by the Locale's value.
constexpr std::array MarketIds = {
    "en", "ae", "ar", "bs", "bg", "br", "ch", "cn", "cz", "dk", "de", "en", "es", "fi",
    "fr", "gr", "hr", "hu", "id", "il", "it", "jp", "kr", "lt", "mx", "nl", "no", "pl",
    "pt", "ro", "rs", "ru", "sg", "si", "sk", "se", "th", "tr", "uk", "us",
};
// Catches a table that has grown or shrunk against the enum, as long as en_US stays the last
// locale. Two swapped entries would still pass.
static_assert(MarketIds.size() == static_cast<std::size_t>(en_US) + 1);

bool IsKnown(Locale locale)
{
    return locale > Unknown && locale <= en_US;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool EndsInOne(int count)
{
    // 1, 21 and 101 pass; 11 and 111 do not.
    return count % 10 == 1 && count % 100 != 11;
}

bool EndsInTwoToFour(int count)
{
    return InRange(count % 10, 2, 4) && !InRange(count % 100, 10, 19);
}

int ArabicPlural(int count)
{
    if (count <= 2)
        return count;
    // 0, 1 and 2 were their own index above, so 103 gives 3, 111 gives 4, and 100 to 102 give 5.
    if (InRange(count % 100, 3, 10))
        return 3;
    return count % 100 >= 11 ? 4 : 5;
}

int RussianPlural(int count)
{
    if (EndsInOne(count))
        return 0;
    return EndsInTwoToFour(count) ? 1 : 2;
}

int LithuanianPlural(int count)
{
    if (EndsInOne(count))
        return 0;
    // 22 gives 1; 12, 20 and 30 give 2.
    return count % 10 >= 2 && !InRange(count % 100, 10, 19) ? 1 : 2;
}

int PolishPlural(int count)
{
    if (count == 1)
        return 0;
    // Only 1 itself takes the first form here: 21 gives 2, 22 gives 1.
    return EndsInTwoToFour(count) ? 1 : 2;
}

int CzechPlural(int count)
{
    if (count == 1)
        return 0;
    // Tests the whole count, not its last digits, so 22 gives 2.
    return InRange(count, 2, 4) ? 1 : 2;
}

int RomanianPlural(int count)
{
    if (count == 1)
        return 0;
    // 0, 2 to 19 and 101 to 119 give 1; 20 and 100 give 2.
    return count == 0 || InRange(count % 100, 1, 19) ? 1 : 2;
}

int SlovenianPlural(int count)
{
    const int ending = count % 100;
    // 101 gives 1, 102 gives 2, 103 gives 3, and 5 or 100 gives 0.
    if (InRange(ending, 1, 2))
        return ending;
    return InRange(ending, 3, 4) ? 3 : 0;
}

int PluralAboveOne(int count)
{
    return count > 1 ? 1 : 0;
}

} // namespace

int NoPlural(int)
{
    return 0;
}

int SimplePlural(int count)
{
    return count == 1 ? 0 : 1;
}

Locale ToLocale(Engine::SystemLanguage language)
{
    using enum Engine::SystemLanguage;
    switch (language) {
    case Arabic: return ar_AE;
    case Bulgarian: return bg_BG;
    case Chinese: return zh_CN;
    case ChineseSimplified: return zh_CN;
    case ChineseTraditional: return zh_CN;
    case Czech: return cs_CZ;
    case Danish: return da_DK;
    case Dutch: return nl_NL;
    case English: return en_US;
    case Finnish: return fi_FI;
    case French: return fr_FR;
    case German: return de_DE;
    case Greek: return el_GR;
    case Hebrew: return he_IL;
    case Hungarian: return hu_HU;
    case Indonesian: return id_ID;
    case Italian: return it_IT;
    case Japanese: return ja_JP;
    case Korean: return ko_KR;
    case Lithuanian: return lt_LT;
    case Norwegian: return nb_NO;
    case Polish: return pl_PL;
    case Portuguese: return pt_PT;
    case Romanian: return ro_RO;
    case Russian: return ru_RU;
    case SerboCroatian: return hr_HR;
    case Slovak: return sk_SK;
    case Slovenian: return sl_SI;
    case Spanish: return es_ES;
    case Swedish: return sv_SE;
    case Thai: return th_TH;
    case Turkish: return tr_TR;
    default: return Locale::Unknown;
    }
}

std::string ToMarketId(Locale locale)
{
    // A value outside the enum is read as Unknown, whose entry is "en", so the index stays inside
    // the table.
    return MarketIds[static_cast<std::size_t>(IsKnown(locale) ? locale : Unknown)];
}

PluralRule PluralForm(Locale locale)
{
    switch (locale) {
    case ar_AE: return ArabicPlural;
    case bs_BA:
    case hr_HR:
    case sr_CS:
    case ru_RU: return RussianPlural;
    case lt_LT: return LithuanianPlural;
    case pl_PL: return PolishPlural;
    case cs_CZ:
    case sk_SK: return CzechPlural;
    case ro_RO: return RomanianPlural;
    case sl_SI: return SlovenianPlural;
    case pt_BR:
    case zh_CN:
    case fr_FR:
    case tr_TR: return PluralAboveOne;
    case id_ID:
    case ja_JP:
    case ko_KR:
    case th_TH: return NoPlural;
    // Unknown and values out of range still get a rule, so the result is never null.
    default: return IsKnown(locale) ? SimplePlural : NoPlural;
    }
}

} // namespace Zavrinto::Core::LocaleExtensions
