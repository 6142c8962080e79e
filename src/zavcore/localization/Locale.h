#pragma once

#include "engine/device/SystemInfo.h"

#include <boost/describe/enum.hpp>
#include <string>

namespace Zavrinto::Core {

// clang-format off
/// The languages the client can show. The names are data: they name text files, are stored, and travel to servers.
enum class Locale {
    Unknown, ar_AE, es_AR, bs_BA, bg_BG, pt_BR, de_CH, zh_CN, cs_CZ, da_DK,
    de_DE, en_DK, es_ES, fi_FI, fr_FR, el_GR, hr_HR, hu_HU, id_ID, he_IL,
    it_IT, ja_JP, ko_KR, lt_LT, es_MX, nl_NL, nb_NO, pl_PL, pt_PT, ro_RO,
    sr_CS, ru_RU, en_SG, sl_SI, sk_SK, sv_SE, th_TH, tr_TR, en_GB, en_US
};
BOOST_DESCRIBE_ENUM(Locale,
    Unknown, ar_AE, es_AR, bs_BA, bg_BG, pt_BR, de_CH, zh_CN, cs_CZ, da_DK,
    de_DE, en_DK, es_ES, fi_FI, fr_FR, el_GR, hr_HR, hu_HU, id_ID, he_IL,
    it_IT, ja_JP, ko_KR, lt_LT, es_MX, nl_NL, nb_NO, pl_PL, pt_PT, ro_RO,
    sr_CS, ru_RU, en_SG, sl_SI, sk_SK, sv_SE, th_TH, tr_TR, en_GB, en_US)
// clang-format on

namespace LocaleExtensions {

/// Gives the index of the plural form for a count.
using PluralRule = int (*)(int count);

int NoPlural(int count);
int SimplePlural(int count);

Locale ToLocale(Engine::SystemLanguage language);
/// Two letters; mostly, but not always, the locale's country.
std::string ToMarketId(Locale locale);
PluralRule PluralForm(Locale locale);

} // namespace LocaleExtensions
} // namespace Zavrinto::Core
