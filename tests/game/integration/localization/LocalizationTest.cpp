/*
 * Runs the localization services in the test context and checks the strings that lookups, number
 * and duration formatting and scene labels give back. Most tests prepare their input first, such
 * as the stored locale, the device language or an overridden resource, and then start the
 * installer, because the start chooses the language and loads its texts. From then on a switch on
 * the service has to reach lookups, formats and labels without a restart. The last two tests never
 * start the installer: they work on the converters and on the settings directly.
 */
#include "engine/assets/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/features/resources/ResourceVO.h"
#include "game/integration/localization/DevLocaValueConverter.h"
#include "game/integration/localization/ILocalizedElement.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaNumber.h"
#include "game/integration/localization/LocaTime.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/localization/LocalizationKeyProperty.h"
#include "modules/idle_number/IdleNumber.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/localization/LocalizationSettings.h"
#include "zavcore/localization/LocalizedText.h"
#include "zavcore/localization/MultiLocalizationComponent.h"

namespace Zavrinto::Game {
namespace {

using namespace Core;
using namespace Engine;

class LocalizationTest : public Testing::CoreTest {
protected:
    // The device language has to be set before the start, which falls back on it when no locale is
    // stored.
    void StartOn(SystemLanguage device)
    {
        SystemInfo::Instance().Language = device;
        Context().Install<LocalizationInstaller>();
        Context().Start();
    }

    // The texts are overridden before the start reads them, and the device is English so that a
    // start without a stored locale loads exactly this en_US resource.
    void StartWith(const char* texts)
    {
        Resources::Override("Localization/en_US", texts);
        StartOn(SystemLanguage::English);
    }

    static ILocalizationService& Service() { return LocalizationService::Instance(); }

    bool Logged(std::string_view text) const
    {
        return std::ranges::any_of(LogLines(),
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(LocalizationTest, StartsInTheStoredLanguageOrElseTheDevices)
{
    // In the first two rows the device decides: German gives de_DE, French ends in en_US. Once a
    // locale is stored the device no longer counts, so fr_FR and garbage give en_US even on a
    // German device.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"", SystemLanguage::German, "de_DE"},        {"", SystemLanguage::French, "en_US"},
        {"de_DE", SystemLanguage::English, "de_DE"},  {"fr_FR", SystemLanguage::German, "en_US"},
        {"garbage", SystemLanguage::German, "en_US"},
    };
    for (const auto& [stored, device, expected] : cases) {
        Restart();
        Preferences::SetString("CurrentLocale", stored);
        StartOn(device);
        EXPECT_EQ(EnumName(Service().CurrentLanguage()), expected) << stored;
        // The chosen language is written back, so a stored value that could not be used, such as
        // garbage, is replaced by en_US.
        EXPECT_EQ(Preferences::GetString("CurrentLocale"), expected);
    }
}

TEST_F(LocalizationTest, DamagedSettingsStopTheStartWithAMessage)
{
    // A number stands where the languages belong. The start must throw instead of going on without
    // languages, and must also log which resource is to blame.
    Resources::Override("Localization/LocalizationSettings", R"({"AvailableLanguages": 3})");
    EXPECT_THROW(StartOn(SystemLanguage::English), MissingReferenceException);
    EXPECT_TRUE(TakeError("LocalizationSettings is damaged"));
}

TEST_F(LocalizationTest, LookUpsNeverFail)
{
    // Nothing has been started yet, and still the lookup returns the key instead of failing.
    EXPECT_EQ(Loca::GetText("Twice"), "Twice");
    // One text holds the parser's edge cases: a comment line, a key given twice, a value that
    // contains "=" itself, a written-out \n, a line ending with a carriage return, a line without
    // "=" and a key without a value. For "Twice" the later line wins, is split at its first "="
    // and loses the carriage return, which gives "a = b", a line break and "c".
    StartWith("# note\nTwice = old\nTwice = a = b\\nc\r\nstray line\nEmpty =\nPair = {0} and {1}\nCats = {0} cat || "
              "{0} cats");

    EXPECT_EQ(Loca::GetText("Twice"), "a = b\nc");
    EXPECT_EQ(Loca::GetText("Empty"), "Empty");
    EXPECT_EQ(Loca::GetText("Unknown", 1), "Unknown");
    // The second argument picks the plural form and the third fills {0}. So -1 takes the singular,
    // and 100, far beyond the two forms, takes the last one.
    EXPECT_EQ(Loca::GetPluralText("Cats", -1, 1), "1 cat");
    EXPECT_EQ(Loca::GetPluralText("Cats", 100, 100), "100 cats");
    // The inner property is translated first. "Empty" has no text, so its key fills {0}, and the
    // amount 2 picks the second form.
    EXPECT_EQ((LocalizationKeyProperty{"Cats", 2, {{"Empty"}}}.GetTranslatedText()), "Empty cats");

    // Without arguments no formatting is tried, so the braces stay and nothing is logged. One
    // argument for two items does fail: the raw pattern is shown and the failure logged. The check
    // for silence has to come before that call.
    EXPECT_EQ(Loca::GetText("Pair"), "{0} and {1}");
    EXPECT_FALSE(Logged("Formatting of"));
    EXPECT_EQ(Loca::GetText("Pair", 1), "{0} and {1}");
    EXPECT_TRUE(Logged("Formatting of {0} and {1} did not work."));
}

TEST_F(LocalizationTest, ASwitchRefreshesInactiveLabelsToo)
{
    // The text changes only when UpdateLocalization is called, so finding "1min" in it after the
    // switch proves that the call arrived.
    struct Element : Component, ILocalizedElement {
        void UpdateLocalization() override { text = LocaTime::GetShortFormattedDuration(60); }
        std::string text;
    };

    StartOn(SystemLanguage::English);
    SceneObject& panel = SceneObject::Create("Panel");
    // The panel is inactive before it gets any component, so a refresh that visits active objects
    // only would leave the labels in English.
    panel.SetActive(false);
    const auto& single = panel.AddComponent<Text>();
    panel.AddComponent<LocalizedTextRichText>().SetKey(LocaKeys::Base::Generic::Yes);
    auto& listed = panel.CreateChild("Listed").AddComponent<Text>();
    // The first entry has a key but no label. It is reported as entry 1, and the second entry must
    // be translated all the same.
    panel.AddComponent<MultiLocalizePlainTextComponent>().entries = {
        {{.Key = "Unassigned"}}, {{.Key = LocaKeys::Base::Generic::No, .Text = &listed}}};
    const auto& element = panel.AddComponent<Element>();
    EXPECT_EQ(single.GetText(), "Yes");

    Service().Switch(Locale::de_DE);
    EXPECT_EQ(single.GetText(), "Ja");
    EXPECT_EQ(listed.GetText(), "Nein");
    EXPECT_EQ(element.text, "1min");
    EXPECT_TRUE(TakeError("multi text component: Panel entry: 1"));
}

TEST_F(LocalizationTest, ALanguageWithoutTextsShowsKeysAndDisposingDropsTheListeners)
{
    StartOn(SystemLanguage::German);
    SceneObject& label = SceneObject::Create("Label");
    const auto& text = label.AddComponent<Text>();
    label.AddComponent<LocalizedTextPlainText>().SetKey(LocaKeys::Base::Generic::Yes);
    std::vector<Locale> heard;
    Service().OnLanguageChanged.Add(this, [&heard](Locale locale) { heard.push_back(locale); });

    // The start never picks fr_FR, yet an explicit switch to it is carried out: listeners hear of
    // it, and lookups fall back to the keys.
    Service().Switch(Locale::fr_FR);
    EXPECT_EQ(Service().CurrentLanguage(), Locale::fr_FR);
    EXPECT_EQ(text.GetText(), LocaKeys::Base::Generic::Yes);

    Service().Dispose();
    EXPECT_EQ(Service().CurrentLanguage(), Locale::Unknown);
    EXPECT_TRUE(Service().AvailableLanguages().empty());
    // The label follows this switch although the listener no longer hears it, so refreshing labels
    // does not depend on the listeners that Dispose drops.
    Service().Switch(Locale::de_DE);
    EXPECT_EQ(text.GetText(), "Ja");
    EXPECT_EQ(heard, std::vector{Locale::fr_FR});
}

TEST_F(LocalizationTest, NumbersFollowTheLanguage)
{
    StartOn(SystemLanguage::English);
    EXPECT_EQ(LocaNumber::GetFormattedAddNumber(1234567), "+1,234,567");
    // The cost is negative, yet it is shown without its sign below.
    const ResourceVO cost{.Amount = -1500};
    // With true the stock stands before the cost. A stock of 1500 covers the cost of 1500 and
    // stays plain, while 99 falls short and is coloured. With false only the cost is shown, so the
    // colour moves to it.
    EXPECT_EQ(LocaNumber::GetFormattedResourceNumber(cost, {.Amount = 1500}, true), "1.5K/1.5K");
    EXPECT_EQ(LocaNumber::GetFormattedResourceNumber(cost, {.Amount = 99}, true), "<color=#FF6161>99</color>/1.5K");
    EXPECT_EQ(LocaNumber::GetFormattedResourceNumber(cost, {.Amount = 99}, false), "<color=#FF6161>1.5K</color>");

    Service().Switch(Locale::de_DE);
    EXPECT_EQ(LocaNumber::GetFormattedNumber(1234567), "1.234.567");
    EXPECT_EQ(Loca::GetText(LocaKeys::Base::Time::PerSecond, Modules::IdleNumber(1500)), "1,5K/s");
    EXPECT_EQ(Loca::GetText(LocaKeys::Base::BuildingUpgradePanel::MilestoneReachedMultiplier, 2.5f), "x2,5");
}

TEST_F(LocalizationTest, DurationsShowTheirTwoLargestUnits)
{
    StartOn(SystemLanguage::English);
    // Smaller units are cut off, not rounded: 86399 seconds stay at 23h 59m. The short form pads
    // minutes and seconds to two digits and keeps a zero, as in "1h 00m", while the form with a
    // unit neither pads nor shows a zero, as in "2:5 minutes" and "1 hours". 90000 seconds are
    // 86400 and 3600, hence one day and one hour.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0s", "0 seconds"},         {59, "59s", "59 seconds"},   {60, "1m 00s", "1 minutes"},
        {125, "2m 05s", "2:5 minutes"}, {3600, "1h 00m", "1 hours"}, {86399, "23h 59m", "23:59 hours"},
        {90000, "1d 1h", "1:1 days"},
    };
    for (const auto& [seconds, time, withUnit] : cases) {
        EXPECT_EQ(LocaTime::GetFormattedTime(TimeSpan::FromSeconds(seconds)), time);
        const auto [value, unit] = LocaTime::GetFormattedDurationWithUnit(seconds, true);
        EXPECT_EQ(value + " " + unit, withUnit);
    }
}

TEST_F(LocalizationTest, TheDevelopmentConvertersMarkWhatIsMissing)
{
    // This refers to the shared settings, so a change made through it holds for the converters
    // created below.
    auto& debug = LocalizationSettings::Instance()->DebugSettings;
    debug.ShowTranslationWithKey = true;
    EXPECT_EQ(DebugValueConverter().ConvertValue("K", "T", 0), "T | K");

    // Assigning the whole struct also puts ShowTranslationWithKey back to its default. The message
    // is checked before the devLoca resource is overridden, as it depends on that resource being
    // absent.
    debug = {.ShowLocaFromDevJsont = true};
    EXPECT_EQ(DevLocaValueConverter().ConvertValue("K", "T", 0), "Could not load devloca. Please start manually.");

    Resources::Override("Localization/devLoca", "K = one || many");
    EXPECT_TRUE(Loca::HasKey("K"));
    // For 3, beyond the two forms of "K", the debug converter settles for the last form, while the
    // development converter reports the gap.
    EXPECT_EQ(DebugValueConverter().ConvertValue("K", "T", 3), "many");
    EXPECT_EQ(DevLocaValueConverter().ConvertValue("K", "T", 2), "many");
    EXPECT_EQ(DevLocaValueConverter().ConvertValue("K", "T", 3), "K| missing plural form 3");
    EXPECT_EQ(DevLocaValueConverter().ConvertValue("Other", "T", 3), "Other | missing");
}

TEST_F(LocalizationTest, SetupFindsTheLanguagesByTheirFolders)
{
    LocalizationSettings settings;
    // The folder does not exist yet, so the first Setup leaves a validation error instead of
    // throwing.
    settings.LocaSourcePath = DataPath() / "sources";
    settings.Setup();
    EXPECT_EQ(settings.ValidationError, "Localization Directory does not exists");

    // DE_de has to be matched to de_DE regardless of case, while misc fits no locale and is logged
    // and left out.
    std::filesystem::create_directories(DataPath() / "sources/DE_de");
    std::filesystem::create_directories(DataPath() / "sources/misc");
    settings.Setup();
    // Setup hands its result to the shared service too: the list and the German text are there
    // without any start.
    EXPECT_EQ(Service().AvailableLanguages(), std::vector{Locale::de_DE});
    EXPECT_EQ(Loca::GetText(LocaKeys::Base::Generic::Yes), "Ja");
    EXPECT_TRUE(Logged("Localization folder misc is not matching"));
}

} // namespace
} // namespace Zavrinto::Game
