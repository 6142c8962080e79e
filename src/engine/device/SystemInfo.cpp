#include "engine/device/SystemInfo.h"

#include "engine/runtime/Runtime.h"

#include <cstdlib>

namespace Engine {
namespace {

using enum SystemLanguage;

/// Of several codes for one language, the first is its own.
constexpr std::pair<std::string_view, SystemLanguage> LanguageCodes[] = {
    {"af", Afrikaans},
    {"ar", Arabic},
    {"eu", Basque},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"zh", Chinese},
    {"zh", ChineseSimplified},
    {"zh", ChineseTraditional},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en", English},
    {"et", Estonian},
    {"fo", Faroese},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hu", Hungarian},
    {"is", Icelandic},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"hr", SerboCroatian},
    {"sr", SerboCroatian},
    {"bs", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

} // namespace

SystemLanguage LanguageOfLocale(std::string_view localeName)
{
    const std::string_view wanted = localeName.substr(0, localeName.find_first_of("_.@"));
    if (wanted == "C" || wanted == "POSIX")
        return English;
    for (const auto& [code, language] : LanguageCodes) {
        if (code == wanted)
            return language;
    }
    return Unknown;
}

std::string LanguageCode(SystemLanguage wanted)
{
    for (const auto& [code, language] : LanguageCodes) {
        if (language == wanted)
            return std::string(code);
    }
    return {};
}

SystemInfo::SystemInfo()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* localeName = std::getenv(variable); localeName && *localeName) {
            Language = LanguageOfLocale(localeName);
            return;
        }
    }
}

SystemInfo& SystemInfo::Instance()
{
    return Global<SystemInfo>();
}

} // namespace Engine
