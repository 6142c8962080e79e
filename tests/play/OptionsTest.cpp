/*
 * Checks the options dialog and what is reached from it: settings that outlive a restart, pages
 * opened from the game's own server, and the survey with its reward. The tests tap through the
 * dialogs and then ask the services, so that both the display and the state behind it are covered.
 * Opened addresses are read from UrlOpener and fetched over plain HTTP by the shared page check.
 */
#include "engine/core/EnumNames.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Url.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/dialogs/options/LanguageListItemView.h"
#include "game/ui/widgets/ToggleButton.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "modules/audio/IAudioService.h"
#include "tests/play/support/PlayTest.h"
#include "tests/server/support/RawConnections.h"
#include "zavcore/localization/ILocalizationService.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::AudioChannelEnum;
using ::testing::ElementsAre;
using ::testing::EndsWith;

class OptionsTest : public PlayTest {
protected:
    // The toggle may sit on the named object or below it, so its children are searched too.
    bool IsToggled(std::string_view path) { return WaitFor(path).GetComponentInChildren<ToggleButton>()->IsToggled(); }
    QualitySettingValue Quality()
    {
        return Get<IGraphicSettingsService>().GetGraphicSetting(QualitySettingType::Overall);
    }

    void TapLanguage(Core::Locale locale)
    {
        // Looks for the row by its locale and not by its label, which keeps it independent of the
        // language shown. Inactive rows and children without a language view are passed over.
        for (SceneObject* row : WaitFor("Languages").Children()) {
            const auto* view = row->GetComponent<LanguageListItemView>();
            if (row->IsActiveSelf() && view && view->GetLocale() == locale)
                return Tap(*row);
        }
        FAIL() << "no row for " << EnumName(locale);
    }

    /// Each as a browser would fetch it, which knows only the address that the game handed it.
    void ExpectEveryOpenedPageToAnswer(std::size_t count)
    {
        const auto& opened = UrlOpener::Instance().OpenedUrls();
        // Checked first, since the loop below would also pass on an empty list.
        ASSERT_EQ(opened.size(), count);
        for (const std::string& address : opened) {
            const auto url = Url::Parse(address);
            // Stops on an address that can't be parsed, before its parts are used.
            ASSERT_TRUE(url) << address;
            EXPECT_EQ(url->Host, "127.0.0.1") << address;
            EXPECT_EQ(url->Port, ServerPort()) << address;
            const RawAnswer page = SendHttp(url->Port, "GET", url->Target, "");
            EXPECT_EQ(page.Status, 200) << address;
            EXPECT_TRUE(page.Body.starts_with("Brimvale Town: ")) << address << ": " << page.Body;
        }
    }
};

// Each setting is changed away from its starting value and checked twice after the restart, in the
// services and in the reopened dialog.
TEST_F(OptionsTest, LanguageSoundAndQualityAreKeptAfterARestart)
{
    Start();
    // The choice must differ from the current quality, or a setting that was not saved would go
    // unnoticed: from Mid it goes to High, from anything else to Mid.
    const bool fromMid = Quality() == QualitySettingValue::Mid;
    const QualitySettingValue chosen = fromMid ? QualitySettingValue::High : QualitySettingValue::Mid;
    // The test rests on the device supporting the chosen quality, so it ends here otherwise.
    ASSERT_TRUE(Get<IGraphicSettingsService>().IsGraphicSettingSupported(QualitySettingType::Overall, chosen));

    Tap("SettingsButton");
    Screenshot("options");
    EXPECT_TRUE(IsToggled("Music/Switch"));
    Tap("Music/Switch");
    Tap("Effects/Switch");
    Tap(fromMid ? "QualityHigh" : "QualityMid");
    // Sound changes on the tap, while the quality waits for the dialog to close; that is why its
    // check comes after PressBack.
    EXPECT_TRUE(Get<Modules::IAudioService>().IsMuted(AudioChannelEnum::Music)) << "sound is switched at once";

    Tap("Links/Language");
    Screenshot("language");
    TapLanguage(Core::Locale::de_DE);
    EXPECT_EQ(TextOf("LanguagePopup/Title"), "Sprache");
    Screenshot("language-de");
    Tap("LanguagePopup/CloseButton");
    EXPECT_TRUE(Shows("Grafik")) << "the settings below follow the switch";
    Screenshot("options-de");
    PressBack();
    EXPECT_FALSE(IsShown("OptionsPopup"));
    EXPECT_EQ(Quality(), chosen) << "the quality is applied when the dialog closes";

    Restart();
    // Asked of the services before the dialog is opened, so the values can't come from opening it.
    EXPECT_EQ(Get<Core::ILocalizationService>().CurrentLanguage(), Core::Locale::de_DE);
    EXPECT_TRUE(Get<Modules::IAudioService>().IsMuted(AudioChannelEnum::Music));
    EXPECT_TRUE(Get<Modules::IAudioService>().IsMuted(AudioChannelEnum::Effects));
    EXPECT_EQ(Quality(), chosen);

    Tap("SettingsButton");
    EXPECT_FALSE(IsToggled("Music/Switch"));
    EXPECT_FALSE(IsToggled("Effects/Switch"));
    EXPECT_TRUE(IsToggled(fromMid ? "QualityHigh" : "QualityMid"));
    EXPECT_TRUE(Shows("Einstellungen"));
}

TEST_F(OptionsTest, TheTermsAndThePrivacyNoticeOpenFromTheGamesServer)
{
    Start();
    Tap("SettingsButton");
    Tap("Terms");
    Tap("Privacy");
    ExpectEveryOpenedPageToAnswer(2);
    // Just the endings are compared, in the order of the taps, because the port in front of them
    // varies.
    EXPECT_THAT(UrlOpener::Instance().OpenedUrls(),
                ElementsAre(EndsWith("/portal/en/agb"), EndsWith("/portal/en/privacy")));
}

TEST_F(OptionsTest, AfterADayAndAHalfTheTownAsksForASurveyAndPaysForTakingIt)
{
    Start();
    // A new town must not offer the survey; the offer comes with the 37 hours that pass in the
    // restart.
    EXPECT_FALSE(IsShown("SurveyButton"));
    Restart(TimeSpan::FromHours(37));
    WaitFor("SurveyPopup");
    Screenshot("survey-offer");
    // Turning the window away doesn't end the offer: the button tapped below brings it back.
    PressBack();
    EXPECT_FALSE(IsShown("SurveyPopup"));
    Screenshot("survey-button");

    // Read before the survey is taken, so that the reward shows as a rise of any size.
    const std::int64_t gems = DPL::ResourceDataProvider().GetResourceAmount("resource.Premium");
    Tap("SurveyButton");
    Tap("OpenSurvey");
    ExpectEveryOpenedPageToAnswer(1);
    EXPECT_FALSE(IsShown("SurveyPopup"));
    EXPECT_FALSE(IsShown("SurveyButton"));
    EXPECT_GT(DPL::ResourceDataProvider().GetResourceAmount("resource.Premium"), gems);

    // Taking the survey has to be remembered beyond the session, so neither window nor button may
    // return.
    Restart();
    EXPECT_FALSE(IsShown("SurveyPopup") || IsShown("SurveyButton")) << "a taken survey is not offered again";
}

} // namespace
} // namespace Testing
