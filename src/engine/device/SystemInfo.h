#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace Engine {

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
BOOST_DESCRIBE_ENUM(SystemLanguage,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown)
// clang-format on

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Reads a POSIX locale name such as "de_DE.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view localeName);
/// The two-letter code; empty for Unknown.
std::string LanguageCode(SystemLanguage language);

/// The phone that the game believes it runs on. A Global, whose values a test may change.
struct SystemInfo {
    /// Takes the language from the environment.
    SystemInfo();

    static SystemInfo& Instance();

    std::string DeviceModel = "BV-100";
    std::string DeviceBrand = "Zavrinto";
    std::string OperatingSystemVersion = "13";
    std::string ApplicationIdentifier = "com.zavrinto.kestro";
    /// From the package that the game was installed from; 0 without one.
    int PackageVersionCode = 0;
    SystemLanguage Language = SystemLanguage::English;
    /// The local server needs no outside network, so the machine's own links are not looked at.
    NetworkReachability InternetReachability = NetworkReachability::ViaLocalAreaNetwork;
};

} // namespace Engine
