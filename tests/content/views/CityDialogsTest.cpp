/*
 * Opens the dialogs around quarters and the player level, and checks what they show, which buttons
 * can be pressed and what they pay or request. The tests change the shared Quarter first and then
 * hand it to a popup as UI data, since the dialogs take their level and earnings from it. The
 * welcome-back tests start with their popup already open, while the others open what they need.
 * Requests to the rest of the game are read from recorded messages, and payments from the idle
 * currency balance.
 */
#include "content/theme/Elements.h"
#include "content/views/QuarterDialogViews.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/city/CitiesModel.h"
#include "game/features/city/CityOverlayUiData.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/ActiveQuarterInfoPopupUiData.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/ui/dialogs/prestige/PrestigeQuarterInfoPopupPresenter.h"
#include "game/ui/dialogs/quarter/QuarterCategoryView.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/ProgressBarFillWarnings.h"
#include "game/world/camera/CityQuickJumpMessages.h"
#include "tests/content/support/ViewTest.h"
#include "tests/game/support/SampleDesign.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class CityDialogsTest : public ViewTest {
protected:
    // The sample design is extended with a player level 2 before StartViews receives it. Its two
    // rewards, coins and a quarter unlock, are what the level-up tests look for.
    CityDialogsTest()
    {
        GameDesignResponse design = SampleDesign();
        design.MergeFrom(DesignFromText(R"(content { Any(PlayerLevelDefinitionDTO) {
            level: "2" xp: 30 rewards { resources { definition_id: "resource.Special" amount: 20 }
                                        resources { definition_id: "resource.unlock_quarters" amount: 1 } } } })"));
        StartViews(design);
    }

    // Leaving out the data opens the view without a new record, which the welcome-back test uses
    // on purpose.
    void OpenPopup(const Core::IUiDefinition& view, Core::UiDataPtr data = {})
    {
        Open(view, UiLayers::PortraitPopups, std::move(data));
    }

    // Closes by layer, so it needs no view name, and settles so that the next opening does not
    // meet a popup still on its way out.
    void ClosePopups()
    {
        Ui().CloseAllUiOnLayer(UiLayers::PortraitPopups);
        Settle();
    }

    // The path must lead to an object with a Button on it, since the component is used without a
    // check.
    bool CanPress(std::string_view path) { return Find(path).GetComponent<Button>()->Interactable(); }
};

// Opens the popup in its constructor, so each test body begins with 300 in earnings waiting and a
// balance of zero.
class WelcomeBackTest : public CityDialogsTest {
protected:
    WelcomeBackTest()
    {
        // From zero, the balance afterwards equals what the popup has paid.
        SetIdleCurrency(0);
        Quarter->LastIdleProductionAmount = Modules::IdleNumber(300);
        Quarter->WelcomeBackDue = true;
        // 200 minutes are three full hours and 20 minutes over, shown as 3h 20m.
        OpenPopup(
            UiViews::QuarterEnteredPopup,
            QuarterEnteredPopupUiData{.QuarterVO = Quarter, .TimeSinceLastCollection = TimeSpan::FromMinutes(200)});
    }

    const AdDefinition* Ad(std::string_view id = "ads.ads_welcome_back") { return Definition<AdDefinition>(id); }

    /// The video starts, but nothing is heard of its end unless the test says so.
    void StartAd() { Find("AdButton").GetComponent<Button>()->OnClick.Emit(); }
};

TEST_F(WelcomeBackTest, TheBackKeyPaysThePlainAmountOnce)
{
    EXPECT_EQ(TextOf("Earnings"), "300");
    EXPECT_EQ(TextOf("TimeAway"), "3h 20m");
    EXPECT_EQ(TextOf("AdButton"), "Collect x2");

    PressBack();
    // The ad message comes after the plain amount was paid. The balance must stay at 300 and not
    // grow by a second or doubled payment.
    Hub().Publish(AdsMessages::AdWatchedMessage{.AdDefinition = Ad()});
    EXPECT_EQ(IdleCurrency(), 300);

    OpenPopup(UiViews::QuarterEnteredPopup);
    PressBack();
    EXPECT_EQ(IdleCurrency(), 300) << "an opening without a new record pays those earnings again";
}

TEST_F(WelcomeBackTest, OnlyItsOwnAdMultipliesTheEarnings)
{
    // Another ad's message must neither pay nor use up the earnings: the popup's own ad still pays
    // in full below.
    Hub().Publish(AdsMessages::AdWatchedMessage{.AdDefinition = Ad("ads.ads_video_ad")});
    EXPECT_EQ(IdleCurrency(), 0);

    // Being watched and being closed are separate messages. After both, the popup is gone and has
    // paid 300 x 2 = 600.
    Hub().Publish(AdsMessages::AdWatchedMessage{.AdDefinition = Ad()});
    Hub().Publish(AdsMessages::AdClosedMessage{.AdDefinition = Ad()});
    Settle();
    EXPECT_FALSE(IsShown("Earnings"));
    EXPECT_EQ(IdleCurrency(), 600);
}

TEST_F(WelcomeBackTest, BeingClosedDuringTheAdLosesNothing)
{
    StartAd();
    ASSERT_EQ(IdleCurrency(), 0);
    // The ad has started but was not reported as watched, so closing falls back to the plain 300
    // and not to 600.
    Ui().CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
    Settle();
    EXPECT_EQ(IdleCurrency(), 300);
}

TEST_F(CityDialogsTest, TheCompletionTellsAFirstBuildFromARenovation)
{
    OpenPopup(UiViews::QuarterCompletedPopup, QuarterCompletedPopupUiData{.QuarterVO = Quarter});
    EXPECT_EQ(TextOf("Headline"), "Quarter complete!");
    // The back key does not close this popup: the claim button is still there afterwards.
    PressBack();
    EXPECT_TRUE(IsShown("ClaimButton"));

    // The headline depends on the prestige level: 0 is a first completion, anything from the
    // tested 1 on is a renovation.
    Quarter->PrestigeLevel = 1;
    OpenPopup(UiViews::QuarterCompletedPopup, QuarterCompletedPopupUiData{.QuarterVO = Quarter});
    EXPECT_EQ(TextOf("Headline"), "Quarter renovated!");
}

TEST_F(CityDialogsTest, OnlyTheStarOfTheNextPrestigeLevelBlinks)
{
    // Indexed by prestige level. 'S' is a fully visible star, 'b' a blinking one and '-' an
    // inactive one: at level 1 the first is earned, the second blinks and the third is off.
    const std::vector<std::string> starsByLevel{"b--", "Sb-", "SSb", "SSS"};
    for (int level = 0; level < 4; ++level) {
        Quarter->PrestigeLevel = level;
        OpenPopup(UiViews::PrestigeQuarterInfoPopup, PrestigeQuarterInfoPopupUiData{.Quarter = Quarter});

        std::string stars;
        // An inactive star is sorted out first, as its alpha says nothing. Among the active ones,
        // an alpha below 1 marks the blinking star.
        for (const auto& star : Shown<PrestigeQuarterInfoPopupPresenter>().prestigeLevelStars)
            stars += !star->Object().IsActiveSelf() ? '-' : star->Alpha() < 1 ? 'b' : 'S';
        EXPECT_EQ(stars, starsByLevel[level]);
        // The dialog shows the multiplier of the level to come: x2 at level 0 and x5 at level 3.
        EXPECT_EQ(TextOf("Multiplier"), fmt::format("x{}", level + 2));
        EXPECT_FALSE(CanPress("PrestigeButton"));
        ClosePopups();
    }

    Quarter->PrestigeLevel = 4;
    OpenPopup(UiViews::PrestigeQuarterInfoPopup, PrestigeQuarterInfoPopupUiData{.Quarter = Quarter});
    // Below the top the button is there but cannot be pressed; at level 4 it is gone altogether.
    EXPECT_FALSE(IsShown("PrestigeButton"));
}

TEST_F(CityDialogsTest, ThePrestigeDetailsOfferNothingAtTheTopLevel)
{
    static const AssetReferenceUiDefinition details("Details");
    details.SetAssetReference({Content::PrestigeQuarterDetailsAddress});
    UseLanguage(Core::Locale::de_DE);

    OpenPopup(details, PrestigeQuarterDetailsPopupUiData{.Quarter = Quarter});
    // Two texts joined for one comparison: "1" before and "2" after at level 0. At level 4 both
    // read "5", since nothing comes after it.
    EXPECT_EQ(TextOf("Before") + TextOf("After"), "12");
    Snapshot("prestige-details");

    Quarter->PrestigeLevel = 4;
    OpenPopup(details, PrestigeQuarterDetailsPopupUiData{.Quarter = Quarter});
    EXPECT_EQ(TextOf("Before") + TextOf("After"), "55");
    EXPECT_FALSE(IsShown("Requirements"));
    EXPECT_FALSE(CanPress("PrestigeButton"));
}

TEST_F(CityDialogsTest, AnActiveQuarterCanBeEntered)
{
    static const AssetReferenceUiDefinition info("ActiveQuarter");
    info.SetAssetReference({Content::ActiveQuarterInfoAddress});
    // Recording must begin before the tap, or the request would be missed.
    const auto& requests = Record<CityStateMessages::EnterQuarterStateMessage>();

    OpenPopup(info, ActiveQuarterInfoPopupUiData{.Quarter = Quarter});
    EXPECT_EQ(TextOf("Progress"), "Under construction");
    Snapshot("active-quarter");
    Tap("EnterButton");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].QuarterVO, Quarter);
}

TEST_F(CityDialogsTest, ALockedCategoryHidesItsCount)
{
    UseLanguage(Core::Locale::de_DE);
    auto& tile = *Show(Content::QuarterCategoryTile().Pin(Content::Anchor::Center)).GetComponent<QuarterCategoryView>();
    // The first argument says whether the category is locked, the next two are the count and its
    // total, shown as 2/5.
    tile.SetData(false, 2, 5, Quarter->QuarterDefinition->GetCategory());
    Settle();
    EXPECT_EQ(TextOf("Count"), "2/5");
    Snapshot("quarter-category");

    // The same counts as before, so only the lock can be what hides them. The change takes effect
    // without settling.
    tile.SetData(true, 2, 5, Quarter->QuarterDefinition->GetCategory());
    EXPECT_FALSE(IsShown("Count"));
    EXPECT_TRUE(IsShown("Locked"));
}

TEST_F(CityDialogsTest, LevellingUpDealsNewCardsAndAsksForTheTourOnce)
{
    const auto& tours = Record<CityQuickJumpMessages::ShowQuartersSequenceMessage>();
    OpenPopup(UiViews::PlayerLevelPopup);
    // No experience has been granted yet, so the button is off.
    EXPECT_FALSE(CanPress("LevelUpButton"));
    ClosePopups();

    Grant("resource.XP", 100000);
    OpenPopup(UiViews::PlayerLevelPopup);
    const std::int64_t needed = Get<IPlayerProfileDataProvider>().GetTotalXpNeededForNextLevel();
    // Far more experience is granted than the level needs, yet the bar shows the needed amount on
    // both sides of the slash instead of the surplus.
    EXPECT_EQ(TextOf("XpBar"), fmt::format("{0}/{0}", needed));
    Tap("LevelUpButton");
    EXPECT_EQ(TextOf("Level"), "2");
    // The button is off while the cards are being dealt, although the experience would do for more
    // levels. After 3 s it is back and the area of granted rewards is empty.
    EXPECT_FALSE(CanPress("LevelUpButton"));
    RunFor(3);
    EXPECT_TRUE(CanPress("LevelUpButton"));
    EXPECT_EQ(Find("GrantedRewards").ChildCount(), 0);
    const auto texts = Texts();
    // The unlocked quarter has to come before the coins in the order of the texts, although the
    // design lists the coins first.
    EXPECT_LT(std::ranges::find(texts, "New Quarter"), std::ranges::find(texts, "Coins"));

    ClosePopups();
    // Opened and closed a second time without a level-up in between, which must not ask for the
    // tour again.
    OpenPopup(UiViews::PlayerLevelPopup);
    ClosePopups();
    EXPECT_EQ(tours.size(), 1u);
}

TEST_F(CityDialogsTest, TheTopPlayerLevelHasNoRewardsAndAFullBar)
{
    Grant("resource.XP", 100000);
    OpenPopup(UiViews::PlayerLevelPopup);
    // Climbs until the button can no longer be pressed. The 1 s wait has to outlast the pause
    // after a level-up, or the loop would end below the top level.
    while (CanPress("LevelUpButton")) {
        Tap("LevelUpButton");
        RunFor(1);
    }

    EXPECT_FALSE(IsShown("Rewards"));
    // Without a next level there is no needed amount, so the text has no slash and the bar stands
    // at its full value of 1.
    EXPECT_EQ(TextOf("XpBar").find('/'), std::string::npos);
    EXPECT_EQ(Find("XpBar").GetComponent<Slider>()->NormalizedValue(), 1);
    EXPECT_TRUE(TextOf("Hint").starts_with("You have reached the top level"));
}

TEST_F(CityDialogsTest, TheQuarterBubblesWaitQuietlyWhileNoCityMapIsThere)
{
    // As the developer tools open them away from the map.
    Get<CitiesModel>().SetSelectedQuarter(nullptr);
    Open(UiViews::QuarterBuildOverlay, UiLayers::CityOverlays, QuarterBuildUiData{});
    RunFor(2);
    // An update for a quarter arrives while none is selected and no map is there. The build bubble
    // has to stay as it is and no quarter overlay may appear.
    Hub().Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = Quarter});
    EXPECT_TRUE(IsShown("QuarterBuild"));
    EXPECT_FALSE(IsShown("QuarterOverlay"));
}

TEST_F(CityDialogsTest, FillWarningsFollowTheBarFromTheirThresholdOn)
{
    SceneObject& bar = Show(Content::Bar().Hidden());
    auto& slider = *bar.GetComponent<Slider>();
    SceneObject& mark = bar.CreateChild("Mark");
    // A sign whose mark the template left out is passed over.
    bar.AddComponent<ProgressBarFillWarnings>().warnSignObjects = {{"Unset", {}, 0.2f}, {"Half", &mark, 0.5f}};
    // Set while the bar is still inactive, so the first check also covers how the signs look when
    // the bar is switched on.
    slider.SetMaxValue(10);
    slider.SetValue(4);

    bar.SetActive(true);
    EXPECT_FALSE(mark.IsActiveSelf());
    // The threshold itself counts: 4 of 10 is 0.4 and leaves the mark off, 5 of 10 is exactly 0.5
    // and switches it on.
    slider.SetValue(5);
    EXPECT_TRUE(mark.IsActiveSelf());
}

} // namespace

} // namespace Testing
