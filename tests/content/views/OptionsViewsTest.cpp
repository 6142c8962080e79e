#include "engine/core/EnumNames.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/integration/crm/CrmInterstitialPopupUiData.h"
#include "game/integration/crm/CrmServiceHandler.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/integration/support/ISupportServiceHandler.h"
#include "game/integration/support/SupportPopupUiData.h"
#include "game/network/NetworkModel.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/dialogs/generic/AlertPopupPresenter.h"
#include "game/ui/dialogs/options/LanguageListItemView.h"
#include "game/ui/dialogs/options/OptionsPopupPresenter.h"
#include "game/ui/widgets/ToggleButton.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "modules/audio/IAudioService.h"
#include "tests/content/support/ViewTest.h"
#include "tests/game/support/FrameworkTest.h"
#include "tests/game/support/NetworkTest.h"
#include "tests/zavcore/support/HeldHttp.h"
#include "zavcore/crm/ICrmService.h"
#include "zavcore/feature_flags/ABCohortModel.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/localization/LocalizationSettings.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::AudioChannelEnum;

namespace {

/// Keeps every level it is given, in order.
struct RecordingGraphics final : IGraphicSettingsService {
    // A kind that was given no level counts as High, which is why the dialog shows High when a
    // test has set nothing.
    QualitySettingValue GetGraphicSetting(QualitySettingType type) const override
    {
        return Levels.contains(type) ? Levels.at(type) : QualitySettingValue::High;
    }
    // Levels holds the latest value of each kind, while Applied keeps each call, so tests can
    // check both the outcome and the order and number of calls.
    void SetGraphicSetting(QualitySettingType type, QualitySettingValue quality) override
    {
        Levels[type] = quality;
        Applied.emplace_back(type, quality);
    }
    bool IsGraphicSettingSupported(QualitySettingType, QualitySettingValue) const override { return true; }

    std::map<QualitySettingType, QualitySettingValue> Levels;
    std::vector<std::pair<QualitySettingType, QualitySettingValue>> Applied;
};

// Counts the reports of changed settings and ignores the other events, which lets a test tell one
// report from none or from several.
struct CountingTracking final : IEventTrackingService {
    void SendTrackingEvent(const TrackingEventId&, const TrackingPayload&) override {}
    void TrackReadyToPlay() override {}
    void TrackShopOpen(const std::string&) override {}
    void TrackShopClose() override {}
    void TrackShopBuyAttempt(const std::string&, const ShopOffer&) override {}
    void TrackShopBuyConfirmAttempt(const ShopOffer&) override {}
    void TrackSettingsChanged() override { ++SettingsReports; }
    std::string CreateMockSessionTrackingId() const override { return {}; }
    void TrackGameStatePerformance(const GameStatePerformance&) override {}

    int SettingsReports = 0;
};

/// Answers each page as the test says.
struct ScriptedSupport final : ISupportServiceHandler {
    // Only notes which page was asked for. Nothing loads by itself: the tests emit the loaded,
    // closed and error signals inherited from the interface to move the popup on.
    void OpenSupportLink(const RectTransform&, Core::SupportLinks supportLink) override
    {
        Opened.push_back(supportLink);
    }

    std::vector<Core::SupportLinks> Opened;
};

// A campaign with fixed content. Id and TargetId return the same string, and the getters that
// return references point into this object, so it has to outlive their use.
struct Campaign final : Core::ICrmCampaign {
    const std::string& Id() const override { return Name; }
    const std::string& TargetId() const override { return Name; }
    const Core::CrmInterstitial& Interstitial() const override { return Picture; }
    const std::string& CallToAction() const override { return Action; }
    int RemainingActiveTimeInSeconds() const override { return 60; }
    bool IsAcceptOnView() const override { return AcceptOnView; }

    std::string Name = "spring";
    std::string Action = "open_shop";
    Core::CrmInterstitial Picture{.Image = Poster()};

    /// Sky above a meadow, with a sun.
    static TexturePtr Poster()
    {
        auto texture = Texture::Create(64, 96);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 64; ++x) {
                // The sun is a disc of radius 10 around (44, 74), without its rim: (44, 83) gives
                // 81 and is inside, (44, 84) gives 100 and is not. It is tested first so that it
                // covers the sky; its lowest row, 65, lies well above the meadow, which ends at
                // 29.
                const bool sun = (x - 44) * (x - 44) + (y - 74) * (y - 74) < 100;
                texture->SetPixel(x, y,
                                  sun      ? Color::Hex(0xFFD23C)
                                  : y < 30 ? Color::Hex(0x5FC837)
                                           : Color::Hex(0x45B4F5));
            }
        return texture;
    }
    // When true, being shown already counts as accepting. It has to be set before the campaign is
    // handed to the popup.
    bool AcceptOnView = false;
};

/// Writes down each report as "Shown", "Accepted" or "Declined".
struct RecordingCrm final : Core::ICrmService {
    void ChangeLanguage(Core::Locale) override {}
    void Configure(bool, Core::Locale, std::shared_ptr<Core::ICrmNetwork>) override {}
    void Configure(bool, Core::ICoreNetworkHttp&, Core::Locale, std::string, Core::HttpHeaders) override {}
    void GetUpdateFromCrmBackendModule() override {}
    // Offers no campaign of its own; the tests pass theirs directly in the popup's data.
    Core::ICrmCampaignPtr GetCampaignForDisplayPoint(const std::string&, bool) override { return nullptr; }
    void Shown(const Core::ICrmCampaignPtr&, const std::string& point) override { Reports.push_back("Shown " + point); }
    // The suffix " +update" records that the caller also asked for an update, so one string
    // comparison covers the call, the display point and the flag.
    void Accepted(const Core::ICrmCampaignPtr&, const std::string& point, bool update) override
    {
        Reports.push_back("Accepted " + point + (update ? " +update" : ""));
    }
    void Declined(const Core::ICrmCampaignPtr&, const std::string& point, bool update) override
    {
        Reports.push_back("Declined " + point + (update ? " +update" : ""));
    }
    void SaveData() override {}

    std::vector<std::string> Reports;
};

class OptionsViewsTest : public ViewTest {
protected:
    OptionsViewsTest()
    {
        Context().Bind<PlainApplication>().As<Modules::IApplicationService>();
        Context().Bind<Core::FeatureFlagsModel>();
        Context().Bind<Core::ABCohortModel>().As<Core::IABCohortModel>();
        Context().Bind<ScriptedSignOn>().As<ISingleSignOnServiceHandler>();
        Context().Bind<RecordingGraphics>().As<IGraphicSettingsService>();
        Context().Bind<CountingTracking>().As<IEventTrackingService>();
        Context().Bind<ScriptedSupport>().As<ISupportServiceHandler>();
        Context().Bind<RecordingCrm>().As<Core::ICrmService>();
        Context().Bind<HeldHttp>().As<Core::ICoreNetworkHttp>();
        Context().Bind<CrmServiceHandler>();
        Context().Bind<NetworkModel>();
        StartViews();
        Get<DotEnvConfig>().LegalSiteUrl = "";
        // The test of the legal pages expects addresses on this server.
        Get<NetworkModel>().SelectServer("https://town.example");
    }

    void OpenOptions() { Open(UiViews::OptionsPopup, UiLayers::Popups); }
    // Looks for the toggle in the children as well, so a path may name the element around the
    // button.
    bool IsToggled(std::string_view path) { return Find(path).GetComponentInChildren<ToggleButton>()->IsToggled(); }
    std::vector<std::string> Rows(std::string_view list) { return Rows(Find(list)); }
    // Reads the first text of each row. Rows already marked for destruction remain children for a
    // while and would show up beside their replacements, so they are skipped. Inactive texts are
    // included, which makes hidden lists readable too.
    static std::vector<std::string> Rows(const SceneObject& list)
    {
        std::vector<std::string> rows;
        for (SceneObject* row : list.Children())
            if (!row->IsDestroyPending())
                rows.push_back(row->GetComponentInChildren<Text>(Inactive::Include)->GetText());
        return rows;
    }
    RecordingGraphics& Graphics() { return Get<RecordingGraphics>(); }
    int Reports() { return Get<CountingTracking>().SettingsReports; }
    std::vector<std::string>& CrmReports() { return Get<RecordingCrm>().Reports; }
    // Opens the campaign at the display point "city", the word that ends or follows each expected
    // report below.
    void ShowCampaign(std::shared_ptr<Campaign> campaign)
    {
        Open(UiViews::CrmInterstitialPopup, UiLayers::Popups,
             CrmInterstitialPopupUiData{.Campaign = std::move(campaign), .DisplayPoint = "city"});
    }
};

} // namespace

TEST_F(OptionsViewsTest, AChosenQualityIsAppliedToEveryKindWhenTheDialogCloses)
{
    OpenOptions();
    Snapshot("options");
    EXPECT_TRUE(IsToggled("QualityHigh"));
    EXPECT_EQ(Rows("FeatureFlags"), std::vector<std::string>{"No active feature flags."});
    EXPECT_FALSE(IsShown("AbCohortSection"));
    // The section is hidden, so its list is reached through the presenter's field instead of by a
    // visible path.
    EXPECT_EQ(Rows(*Shown<OptionsPopupPresenter>().AbCohortListRoot), std::vector<std::string>{"No a/b tests running."})
        << "rebuilt while hidden";

    Tap("QualityHigh");
    EXPECT_TRUE(IsToggled("QualityHigh")) << "the chosen level cannot be switched off";
    Tap("QualityMid");
    EXPECT_FALSE(IsToggled("QualityHigh"));
    EXPECT_TRUE(IsToggled("QualityMid"));
    EXPECT_TRUE(Graphics().Applied.empty()) << "nothing is applied before the dialog closes";

    Tap("OptionsPopup/CloseButton");
    using enum QualitySettingType;
    const auto mid = QualitySettingValue::Mid;
    // The comparison includes the order: one call for each of eight kinds, with Overall last. A
    // kind added to the dialog has to be added here.
    EXPECT_EQ(Graphics().Applied,
              (std::vector<std::pair<QualitySettingType, QualitySettingValue>>{{Shadows, mid},
                                                                               {AmbientOcclusion, mid},
                                                                               {Vegetation, mid},
                                                                               {TargetResolution, mid},
                                                                               {FPS, mid},
                                                                               {TrafficSimulation, mid},
                                                                               {Models, mid},
                                                                               {Overall, mid}}));
    // One chosen level counts as a single change, although eight values were applied.
    EXPECT_EQ(Reports(), 1);
}

TEST_F(OptionsViewsTest, ClosingUntouchedReappliesTheLevelWithoutAReport)
{
    Get<Core::FeatureFlagsModel>().UpdateFeatureFlags({{"ABCOHORT", true}, {"TRAFFIC", false}, {"<b>BOLD</b>", true}});
    Get<Core::IABCohortModel>().UpdateAbTests({{"boat_flag_3", "b"}});
    // Only the overall level is stored. The other kinds have no entry and would read as High on
    // their own.
    Graphics().Levels[QualitySettingType::Overall] = QualitySettingValue::Low;
    OpenOptions();
    EXPECT_EQ(Rows("FeatureFlags"),
              (std::vector<std::string>{"ABCOHORT: True", "TRAFFIC: False", "<b>BOLD</b>: True"}));
    EXPECT_TRUE(IsShown("AbCohortSection"));
    EXPECT_EQ(Rows("AbCohorts"), std::vector<std::string>{"boat_flag_3: b"});

    // Leaves by the back button rather than the close button; the level must be applied on this
    // way out as well.
    PressBack();
    EXPECT_FALSE(IsShown("OptionsPopup"));
    EXPECT_EQ(Graphics().Applied.size(), 8u);
    // Shadows had no level before, so Low can only come from the overall level that the dialog
    // read when it opened.
    EXPECT_EQ(Graphics().Levels[QualitySettingType::Shadows], QualitySettingValue::Low);
    EXPECT_EQ(Reports(), 0);

    // Opening again must give three rows; if the old ones were kept, there would be six.
    OpenOptions();
    EXPECT_EQ(Rows("FeatureFlags").size(), 3u) << "the rows are made anew, not added";
}

TEST_F(OptionsViewsTest, MusicAndEffectsAreSwitchedAtOnceAndReportedOnce)
{
    auto& audio = Get<Modules::IAudioService>();
    OpenOptions();
    EXPECT_TRUE(IsToggled("Music/Switch"));

    Tap("Music/Switch");
    // Unlike the graphics quality, sound changes with the tap and does not wait for the dialog to
    // close.
    EXPECT_TRUE(audio.IsMuted(AudioChannelEnum::Music));
    Tap("Music/Switch");
    EXPECT_FALSE(audio.IsMuted(AudioChannelEnum::Music));
    Tap("Effects/Switch");
    EXPECT_TRUE(audio.IsMuted(AudioChannelEnum::Effects));
    // Three switches have been tapped, but the report waits for the dialog to close and then comes
    // once for all of them.
    EXPECT_EQ(Reports(), 0);

    Tap("OptionsPopup/CloseButton");
    EXPECT_EQ(Reports(), 1);
    // The new dialog takes its switches from the audio service, so the muted effects show as off.
    OpenOptions();
    EXPECT_FALSE(IsToggled("Effects/Switch"));
}

TEST_F(OptionsViewsTest, ShowsTheAccountAndLinksOrUnlinksTheSocialOne)
{
    // The language is switched before the dialog opens, so its texts are already built in German.
    UseLanguage(Core::Locale::de_DE);
    OpenOptions();
    Snapshot("options-de");
    EXPECT_EQ(TextOf("SocialId"), "Login options: \n");
    EXPECT_EQ(TextOf("ConnectStatus"), "Social status: Not connected");
    EXPECT_TRUE(IsShown("Connect"));
    EXPECT_FALSE(IsShown("Disconnect"));
    // The player's name is taken from the running session rather than written out, since the test
    // does not choose it.
    EXPECT_EQ(TextOf("PlayerIdAndVersion"),
              "Spieler-ID: \n" + Get<Core::IPortalService>().CurrentSessionInfo()->Name + "\n\nVersion: \n1.2.3");

    auto& signOn = Get<ScriptedSignOn>();
    // Having a token is what makes the account count as connected. The name carries markup to show
    // that it reaches the label unchanged.
    signOn.Token = Core::AuthToken{};
    signOn.Name = "<i>Mira</i>";
    // The sign-on data changed while the dialog was open, so the dialog is closed and opened again
    // to read it anew.
    Ui().CloseUi(UiViews::OptionsPopup, UiLayers::Popups);
    Settle();
    OpenOptions();
    EXPECT_EQ(TextOf("ConnectStatus"), "Social status: Connected \n<i>Mira</i>\n<i>Mira</i>");
    EXPECT_FALSE(IsShown("Connect"));
    // Scrolls the dialog and lets it settle, so that the snapshot and the tap on Disconnect both
    // happen at the new position.
    Find("OptionsPopup").GetComponentInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
    Settle();
    Snapshot("options-account-de");
    Tap("Disconnect");
    EXPECT_EQ(signOn.SignOuts, 1);
}

TEST_F(OptionsViewsTest, OpensTheLanguageListTheHelpPagesAndTheLegalPages)
{
    OpenOptions();
    Tap("Terms");
    Tap("Privacy");
    EXPECT_EQ(UrlOpener::Instance().OpenedUrls(), (std::vector<std::string>{"https://town.example/portal/en/agb",
                                                                            "https://town.example/portal/en/privacy"}))
        << "the pages come from the server the game plays on";

    Tap("DataUsage");
    EXPECT_TRUE(IsShown("SupportPopup/Loading"));
    EXPECT_TRUE(IsShown("OptionsPopup")) << "it stays open below";
    Snapshot("support");
    // The popup keeps its loading sign until the handler reports that the page has loaded; the
    // second signal, for closing, then takes the popup away.
    Get<ScriptedSupport>().OnSupportViewLoaded.Emit("https://help.example");
    Settle();
    EXPECT_FALSE(IsShown("SupportPopup/Loading"));
    Get<ScriptedSupport>().OnSupportViewClosed.Emit();
    Settle();
    EXPECT_FALSE(IsShown("SupportPopup"));

    Tap("Support");
    // Both entries lead to the same popup and differ in the link they hand over, so the record
    // holds the data page first and the support page second.
    EXPECT_EQ(Get<ScriptedSupport>().Opened,
              (std::vector{Core::SupportLinks::data_privacy_management_link, Core::SupportLinks::support_link}));
    // Closes the second page as well before the language entry below it is tapped.
    Get<ScriptedSupport>().OnSupportViewClosed.Emit();
    Settle();

    Tap("Language");
    EXPECT_TRUE(IsShown("LanguagePopup"));
}

TEST_F(OptionsViewsTest, AHelpPageThatFailsClosesAndSaysWhich)
{
    // Opened directly with its data, without the options dialog, so the link named in the alert
    // can only come from there.
    Open(UiViews::SupportPopup, UiLayers::Popups, SupportPopupUiData(Core::SupportLinks::data_privacy_management_link));
    Get<ScriptedSupport>().OnSupportViewError.Emit();
    Settle();
    EXPECT_FALSE(IsShown("SupportPopup"));
    EXPECT_EQ(TextOf("AlertPopup/Title"), "Oops!");
    EXPECT_EQ(TextOf("AlertPopup/Message"), "data_privacy_management_link failed to load");

    // A second error after the popup has gone must not raise another alert. A listener left behind
    // would make the count two.
    Get<ScriptedSupport>().OnSupportViewError.Emit();
    Settle();
    EXPECT_EQ(SceneManager::Instance().FindObjectsOfType<AlertPopupPresenter>().size(), 1u)
        << "a closed popup no longer listens";
}

TEST_F(OptionsViewsTest, TheLanguageListSwitchesOnATapAndMovesItsMark)
{
    auto& localization = Get<Core::ILocalizationService>();
    int switches = 0;
    // Counts actual changes of language, which tells a tap that was ignored from one that switched
    // to the same language again.
    localization.OnLanguageChanged.Add(this, [&](Core::Locale) { ++switches; });
    Open(UiViews::LanguagePopup, UiLayers::Popups);
    Snapshot("language");

    // Each row as its language's name, with a star where it is marked.
    const auto rows = [this] {
        std::vector<std::string> shown;
        for (SceneObject* row : Find("Languages").Children()) {
            // Children without the row component are passed over, as are inactive ones, so the
            // result holds just the rows a player can see.
            const auto* view = row->GetComponent<LanguageListItemView>();
            if (row->IsActiveSelf() && view)
                shown.push_back(EnumName(view->GetLocale()) +
                                (view->SelectedImage->Object().IsActiveSelf() ? "*" : ""));
        }
        return shown;
    };
    // Builds the expected rows from the languages that the service offers, in its order. With
    // en_US and de_DE on offer and German current, that is "en_US" and "de_DE*".
    const auto marking = [&](Core::Locale current) {
        std::vector<std::string> expected;
        for (const Core::Locale locale : localization.AvailableLanguages())
            expected.push_back(EnumName(locale) + (locale == current ? "*" : ""));
        return expected;
    };
    // Taps the row of one language and lets the list settle. The check for active rows comes
    // first, so the component is not asked for on an inactive child.
    const auto tapRow = [this](Core::Locale locale) {
        for (SceneObject* row : Find("Languages").Children())
            if (row->IsActiveSelf() && row->GetComponent<LanguageListItemView>()->GetLocale() == locale)
                Hand().Tap(*row);
        Settle();
    };
    // With a single language there would be nothing to switch to, and the rest of the test would
    // have no meaning.
    ASSERT_GE(localization.AvailableLanguages().size(), 2u);
    EXPECT_EQ(rows(), marking(Core::Locale::en_US));

    tapRow(Core::Locale::en_US);
    EXPECT_EQ(switches, 0) << "the current language is not switched to again";
    tapRow(Core::Locale::de_DE);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(localization.CurrentLanguage(), Core::Locale::de_DE);
    // Choosing a language leaves the popup open; the mark moves to the new row and the player
    // closes the list.
    EXPECT_TRUE(IsShown("LanguagePopup"));
    EXPECT_EQ(rows(), marking(Core::Locale::de_DE));
    Snapshot("language-de");

    PressBack();
    EXPECT_FALSE(IsShown("LanguagePopup"));
}

TEST_F(OptionsViewsTest, WhileTheDevelopmentTextsShowNoLanguageIsMarkedAndAnyCanBeChosen)
{
    // These settings are shared by the whole process, so a change made here would reach the tests
    // that run afterwards.
    auto& debug = Core::LocalizationSettings::Instance()->DebugSettings;
    debug.ShowLocaFromDevJsont = true;
    // Resets the flag when the test ends, including when an ASSERT leaves it early. A shared_ptr
    // built with a deleter runs it even for a null pointer.
    const std::shared_ptr<void> restore(nullptr, [&debug](void*) { debug.ShowLocaFromDevJsont = false; });
    int switches = 0;
    Get<Core::ILocalizationService>().OnLanguageChanged.Add(this, [&](Core::Locale) { ++switches; });
    Open(UiViews::LanguagePopup, UiLayers::Popups);

    SceneObject* english = nullptr;
    for (SceneObject* row : Find("Languages").Children()) {
        const auto* view = row->GetComponent<LanguageListItemView>();
        // The current language is still English, yet no row may claim to be it, because the texts
        // on show belong to none of the languages.
        EXPECT_FALSE(view->IsCurrentLanguage());
        EXPECT_FALSE(view->SelectedImage->Object().IsActiveSelf());
        if (view->GetLocale() == Core::Locale::en_US)
            english = row;
    }
    ASSERT_NE(english, nullptr);
    Hand().Tap(*english);
    Settle();
    // The test above expects no switch for the same tap. Here it is the way back from the
    // development texts to a real language.
    EXPECT_EQ(switches, 1) << "the current language is switched to again";
}

TEST_F(OptionsViewsTest, ACampaignIsAcceptedByATapAndDeclinedOtherwise)
{
    // The campaign's call to action ends in an alert message, so the number of alerts tells how
    // often it ran.
    const auto& alerts = Record<AlertMessages::ShowAlertMessage>();
    ShowCampaign(std::make_shared<Campaign>());
    Snapshot("campaign");
    Tap("Close");
    EXPECT_EQ(CrmReports(), (std::vector<std::string>{"Shown city", "Declined city +update"}));
    EXPECT_FALSE(IsShown("CrmInterstitialPopup"));

    // Empties the record, so the second half can compare the whole list again.
    CrmReports().clear();
    ShowCampaign(std::make_shared<Campaign>());
    Tap("Interstitial");
    EXPECT_EQ(CrmReports(), (std::vector<std::string>{"Shown city", "Accepted city +update"}));
    EXPECT_FALSE(IsShown("CrmInterstitialPopup"));
    EXPECT_EQ(alerts.size(), 1u) << "its call to action ran";
}

TEST_F(OptionsViewsTest, ACampaignTakesNoTapWhileItCloses)
{
    const auto& alerts = Record<AlertMessages::ShowAlertMessage>();
    ShowCampaign(std::make_shared<Campaign>());
    // The picture is looked up while the popup is still open, because the tap on it follows after
    // closing has begun.
    SceneObject& picture = Find("Interstitial");
    // Hand().Tap is used for both taps with Settle only after them, so the second one lands while
    // the popup is on its way out.
    Hand().Tap(Find("Close"));
    Hand().Tap(picture);
    Settle();
    EXPECT_EQ(CrmReports(), (std::vector<std::string>{"Shown city", "Declined city +update"}));
    EXPECT_TRUE(alerts.empty());

    CrmReports().clear();
    ShowCampaign(std::make_shared<Campaign>());
    // The same rule for two quick taps on the picture: the first accepts and starts the closing,
    // the second must neither report nor run the action again.
    Hand().Tap(picture);
    Hand().Tap(picture);
    Settle();
    EXPECT_EQ(CrmReports(), (std::vector<std::string>{"Shown city", "Accepted city +update"}));
    EXPECT_EQ(alerts.size(), 1u) << "its call to action ran once";
}

TEST_F(OptionsViewsTest, ACampaignThatCountsOnSightIsAcceptedAndClosedAtOnce)
{
    const auto& alerts = Record<AlertMessages::ShowAlertMessage>();
    auto campaign = std::make_shared<Campaign>();
    campaign->AcceptOnView = true;
    ShowCampaign(campaign);
    Settle();
    // No tap was made: showing the campaign reports it as shown and then as accepted, in that
    // order.
    EXPECT_EQ(CrmReports(), (std::vector<std::string>{"Shown city", "Accepted city +update"}));
    // Accepting on sight runs the call to action just as a tap does.
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(IsShown("CrmInterstitialPopup"));
}

} // namespace Testing
