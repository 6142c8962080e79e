/*
 * Tests the bars around the quarter view: balances, flying loot, boost timer, quest rows, tabs,
 * blimps and the sliding storage panel. The helpers change resources through the game's services,
 * and the tests then compare the text on the bar with the balance from the data providers. A gain
 * is credited at once but shown when its loot lands, so the two differ while something flies. Much
 * of the timing matters: a check placed before RunFor asks for an effect without delay, and one
 * after it for the state once animations are over.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/buffs/BuffVO.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/loot/ILootFeedbackService.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/blimps/BlimpNotificationMessage.h"
#include "game/ui/hud/RightSlideInElementsPanelPresenter.h"
#include "game/ui/loot/LootFeedbackFlyItemView.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/InterfaceMessages.h"
#include "modules/clock/IDateTimeProvider.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::IdleNumber;

class HudTest : public PlayTest {
protected:
    Core::IUiService& Ui() { return Get<Core::IUiService>(); }
    Core::IMessageHubService& Hub() { return Get<Core::IMessageHubService>(); }
    static QuarterPtr Quarter() { return DPL::CitiesDataProvider().SelectedQuarter(); }

    // Works on a copy, so setting the amount leaves the player's balance alone. A negative amount
    // stands for a loss.
    static ResourceVO Some(const char* resourceId, std::int64_t amount)
    {
        ResourceVO resource = DPL::ResourceDataProvider().GetResource(resourceId);
        resource.Amount = amount;
        return resource;
    }

    void Change(const char* resourceId, std::int64_t amount)
    {
        Get<IResourceChangesService>().Handle({.Resources = {Some(resourceId, amount)}}, Quarter());
    }

    void GainCash(double amount)
    {
        const IdleResourceVO gain{Quarter()->IdleResource.Definition, IdleNumber(amount)};
        Get<IResourceChangesService>().Handle({.IdleResources = {gain}}, Quarter());
    }

    // The balance minus less, which is what the bar should show while that many are in flight:
    // with 130 owned and 30 flying it gives 100. A negative less adds instead, for loot that was
    // shown but not credited: 100 owned and -5 give 105.
    static std::string Owned(const char* resourceId, std::int64_t less = 0)
    {
        return std::to_string(DPL::ResourceDataProvider().GetResourceAmount(resourceId) - less);
    }

    /// On the client alone.
    void FinishTask(int index)
    {
        const auto* questline = Quarter()->PrestigeDefinition().QuestlineDefinition;
        // The index counts from 0 in the order of the active quests. It must be below their
        // number, as std::next does not check for the end.
        const TaskProgressionPtr task =
            std::next(DPL::QuestlineDataProvider().GetActiveQuests(questline).begin(), index)->second;
        // Progress is set to the target before the model is told, so that it is handed a task that
        // is already finished.
        task->Progress = task->GetTargetValue();
        Get<IQuestlineModel>().UpdateQuestTaskProgression(task);
    }

    /// Swaps a view that the HUD opens for an empty one, with a child of this name.
    static void Blank(AssetReference UiTemplatesCatalogue::* entry, std::string name)
    {
        // The lambda is kept and run when the view is opened, after Blank has returned, so it
        // holds its own copy of the name. Register before the view is first opened.
        UiTemplatesCatalogue::Register(entry, [name](SceneObject& root) {
            root.AddComponent<Core::UiPresenter>();
            RectTransform::Of(root.CreateChild(name));
        });
    }

    static std::size_t FlyingItems()
    {
        return SceneManager::Instance().FindObjectsOfType<LootFeedbackFlyItemView>().size();
    }

    // Seconds after which loot that was set going must have landed and cleared away.
    static constexpr double Flight = 2;
};

TEST_F(HudTest, GainsCountAsTheyLandAndLossesAtOnce)
{
    Start();
    const std::string cashBefore = TextOf("Cash/Amount");

    Change(ResourceConstants::Special, 30);
    GainCash(25);
    // Both gains must still be in the air at this moment, one item for the coins and one for the
    // cash.
    RunFor(0.95);
    Screenshot("loot_flying");
    EXPECT_EQ(FlyingItems(), 2);
    // The 30 coins are already credited but have not landed, so the bar stays 30 below the
    // balance.
    EXPECT_EQ(TextOf("Coins/Amount"), Owned(ResourceConstants::Special, 30));

    RunFor(Flight);
    EXPECT_EQ(FlyingItems(), 0);
    EXPECT_EQ(TextOf("Coins/Amount"), Owned(ResourceConstants::Special));
    EXPECT_EQ(TextOf("Cash/Amount"), Quarter()->IdleResource.Amount.ToString());
    EXPECT_NE(TextOf("Cash/Amount"), cashBefore);

    Change(ResourceConstants::Special, -12);
    // No time passes after the loss, so it must show without waiting for a flight.
    EXPECT_EQ(TextOf("Coins/Amount"), Owned(ResourceConstants::Special));
}

TEST_F(HudTest, AReopenedBarShowsWhatChangedMeanwhileButNotWhatStillFlies)
{
    Start();
    // These 7 set out before the bar closes and are still flying when it comes back. The 100
    // arrive while it is away, so the reopened bar must include them and hold back the 7 alone.
    Change(ResourceConstants::Premium, 7);
    Ui().CloseUi(UiViews::TopInterfacePanel, UiLayers::Panels);
    Change(ResourceConstants::Premium, 100);

    Ui().OpenUi(UiViews::TopInterfacePanel, UiLayers::Panels);
    EXPECT_EQ(TextOf("Gems/Amount"), Owned(ResourceConstants::Premium, 7));
    RunFor(Flight);
    EXPECT_EQ(TextOf("Gems/Amount"), Owned(ResourceConstants::Premium));
}

TEST_F(HudTest, CashStillInFlightIsHeldBackButNeverBelowZero)
{
    Start();
    // Shows a flight of a billion without crediting it, so that far more is held back than the
    // player owns. The balance less that sum would be negative, and the bar must stop at zero.
    // Once the flight is over, the bar shows the true balance and nothing of the billion.
    Get<ILootFeedbackService>().ShowLootFeedback(IdleResourceVO{Quarter()->IdleResource.Definition, IdleNumber(1e9)});
    GainCash(1);
    EXPECT_EQ(TextOf("Cash/Amount"), IdleNumber::Zero.ToString());

    RunFor(Flight);
    EXPECT_EQ(TextOf("Cash/Amount"), Quarter()->IdleResource.Amount.ToString());
}

TEST_F(HudTest, LootThatCannotBeShownStillArrives)
{
    Start();
    const LootFeedbackPosition burst(LootFeedbackPositionSource::World, Vector3(0), {}, CollectionType::BurstParticle);
    Get<ILootFeedbackService>().ShowLootFeedback(Some(ResourceConstants::Premium, 5), burst);
    // The error is expected here, and taking it also confirms that the burst had no template to
    // show.
    EXPECT_TRUE(TakeError("no burst template"));
    // The 5 gems were only announced as loot and not credited, so the bar stands 5 above the
    // balance.
    EXPECT_EQ(TextOf("Gems/Amount"), Owned(ResourceConstants::Premium, -5));

    // With the feedback view closed there is nothing to fly in, so the 40 must be on the bar at
    // once. There is deliberately no RunFor before the check.
    Ui().CloseUi(UiViews::LootFeedback, UiLayers::LootFeedback);
    Change(ResourceConstants::City, 40);
    EXPECT_EQ(TextOf("TownFunds/Amount"), Owned(ResourceConstants::City));
}

TEST_F(HudTest, BurstsAndDropsArriveAtOnceAndClearThemselvesAway)
{
    Start();
    const LootFeedbackPosition burst(LootFeedbackPositionSource::UI, &WaitFor("NavigationButton"), {},
                                     CollectionType::BurstParticle);
    Get<ILootFeedbackService>().ShowLootFeedback(Some(ResourceConstants::City, 9), burst);
    bool hasDropArrived = false;
    // The negative amount makes this a drop. Its action is tied to the coins counter and sets the
    // flag when the drop gets there.
    Hub().Publish(SpawnLootFeedbackMessage{.LootFeedbackResource = std::make_shared<LootFeedbackRegularResourceAdapter>(
                                               Some(ResourceConstants::Special, -4)),
                                           .OnReachTargetAction = {&WaitFor("Coins"), [&] { hasDropArrived = true; }}});
    // Late enough for both to have arrived, early enough for both still to be on the screen.
    RunFor(0.35);
    Screenshot("burst");
    EXPECT_EQ(TextOf("TownFunds/Amount"), Owned(ResourceConstants::City, -9));
    EXPECT_TRUE(hasDropArrived && IsShown("TownFundsBurst") && IsShown("LootItemNegative"));

    RunFor(Flight);
    EXPECT_FALSE(IsShown("TownFundsBurst") || IsShown("LootItemNegative"));
}

TEST_F(HudTest, TheBoostTabCountsDown)
{
    Start();
    // The buff is dated by the game's clock, the one its countdown has to agree with.
    const DateTime now = DPL::DateTimeProvider().UtcNow();
    Get<IBuffService>().UpdateBuffs(
        {{.Source = {.Type = BuffSourceType::DEFINITION, .SourceDefinitionId = AdConstants::AdsVideoAd},
          .Duration = BuffDurationVO{now, now + TimeSpan::FromHours(1)}}});
    LetPass(TimeSpan::FromMinutes(20));
    // An hour less 20 minutes leaves 40, or 39 once a few more seconds have gone.
    EXPECT_THAT(TextOf("BoostTime"), testing::AnyOf(testing::HasSubstr("39"), testing::HasSubstr("40")));
    Screenshot("boost");

    // Makes 61 minutes in all, one past the end of the buff.
    LetPass(TimeSpan::FromMinutes(41));
    EXPECT_FALSE(IsShown("BoostTime"));
}

TEST_F(HudTest, EveryTaskOfTheTownFitsItsRow)
{
    Start();
    for (const Core::Locale language : {Core::Locale::en_US, Core::Locale::de_DE}) {
        Core::LocalizationService::Instance().Switch(language);
        // The label of a single row is reused for the texts of all questlines, so the tasks need
        // not be active. It is looked up again after each change of language.
        Text& goal = *WaitFor("Quest1/Goal").GetComponent<Text>();
        for (const auto* questline : DPL::GameDefinitionDataProvider().GetAll<QuestlineDefinition>()) {
            for (const auto* quest : questline->Components) {
                for (const QuestTaskDefinition* task : quest->QuestTaskDefinitions) {
                    // The six-digit number takes the place of a real target, to give the text a
                    // realistic width.
                    goal.SetText(task->GetPrestigeDescription(IdleNumber(123'456)));
                    EXPECT_FALSE(goal.IsOverflowing()) << goal.GetText();
                }
            }
        }
    }
}

TEST_F(HudTest, OneTabIsOpenAtATimeAndTheNavigationButtonClosesIt)
{
    Start();
    // The blanks must be in place before a tab opens these views. They keep the test to the bar's
    // own behaviour, whatever the real shop and manager popups contain.
    Blank(&UiTemplatesCatalogue::LootboxShopPopup, "BlankShop");
    Blank(&UiTemplatesCatalogue::ManagerPopup, "BlankManagers");

    Tap("Gems/ShopButton");
    EXPECT_TRUE(IsShown("BlankShop"));
    Screenshot("tab_selected");
    Tap("ManagersTab");
    EXPECT_FALSE(IsShown("BlankShop"));
    EXPECT_TRUE(IsShown("BlankManagers") && IsShown("ManagersTab/Selected"));
    // Asking for the view that is already open must not close it or clear its tab.
    Hub().Publish(InterfaceMessages::OpenManagersMessage{});
    EXPECT_TRUE(IsShown("BlankManagers") && IsShown("ManagersTab/Selected"));
    // The first round switches from the managers to the shop. The second finds the shop already
    // open and must leave it so.
    for (int twice = 0; twice < 2; ++twice) {
        Hub().Publish(InterfaceMessages::OpenLootboxShopMessage{});
        EXPECT_TRUE(IsShown("BlankShop") && IsShown("ShopTab/Selected"));
        EXPECT_FALSE(IsShown("BlankManagers") || IsShown("ManagersTab/Selected"));
    }

    Tap("NavigationButton");
    EXPECT_FALSE(IsShown("BlankShop") || IsShown("ShopTab/Selected"));
    EXPECT_TRUE(IsInQuarter());

    Get<NotificationModel>().AddTappedNotification(NotificationType::LootboxReady);
    WaitFor("BlankShop");
    // Closed past the bar, through the UI service, so the bar has to notice by itself that its tab
    // is no longer selected.
    Ui().CloseUi(UiViews::LootboxShopPopup, UiLayers::TabBarViews);
    EXPECT_FALSE(IsShown("ShopTab/Selected"));

    // A notice tapped while the bar is away waits for the bar.
    Ui().CloseUi(UiViews::BottomInterfacePanel, UiLayers::Panels);
    RunFor(1);
    Get<NotificationModel>().AddTappedNotification(NotificationType::LootboxReady);
    RunFor(1);
    // The second of waiting above gives a wrongly opened shop the time to appear.
    EXPECT_FALSE(IsShown("BlankShop"));
    Ui().OpenUi(UiViews::BottomInterfacePanel, UiLayers::Panels);
    WaitFor("BlankShop");
    EXPECT_TRUE(IsShown("ShopTab/Selected"));
}

TEST_F(HudTest, TheBarLeadsToTheCityAndBackUnlessATutorialLocksIt)
{
    Start();
    Hub().Publish(TutorialMessages::EnableBottomInterfaceMessage{.Enable = false});
    Screenshot("locked");
    for (const char* button : {"ShopTab", "AdsTab", "ManagersTab", "NavigationButton", "SettingsButton"}) {
        Hand().Tap(WaitFor(button));
        RunFor(1);
        // Checked after each button, so that a failure names the one that got through the lock.
        EXPECT_TRUE(IsInQuarter() && !IsShown("Selected") && !IsShown("OptionsPopup")) << button;
    }

    Hub().Publish(TutorialMessages::EnableBottomInterfaceMessage{.Enable = true});
    PressBack();
    WaitForCity();
    EXPECT_FALSE(IsShown("Cash") || IsShown("Quest1"));
    Screenshot("city");
    Tap("NavigationButton");
    WaitForQuarter();
    EXPECT_TRUE(IsShown("Cash") && IsShown("Quest1"));
}

TEST_F(HudTest, BlimpsDropRepeatsAndWhatDoesNotFitThePool)
{
    Start();
    const auto shown = [this] { return std::ranges::count(Texts(), "Sold out"); };
    const auto announceAt = [this](float y) {
        const BlimpNotificationPosition position{BlimpNotificationSource::UI, {-50, y, 0}};
        Hub().Publish(
            BlimpNotificationMessage{.BlimpNotificationText = "Sold out", .BlimpNotificationPosition = position});
    };

    // The second is only 10 away from the first and has the same text, so it counts as a repeat
    // and is dropped.
    announceAt(200);
    announceAt(210);
    EXPECT_EQ(shown(), 1);
    // The position asked for has an x of -50, yet the blimp has to lie inside the left edge.
    EXPECT_GT(RectTransform::Of(WaitFor("Blimp")).ScreenRect().X, 0);
    // The heights run 280, 360 and so on to 680, far enough apart not to be repeats. With the
    // first that makes seven, of which five are shown.
    for (int step = 1; step <= 6; ++step)
        announceAt(200 + 80.0f * float(step));
    EXPECT_EQ(shown(), 5);

    RunFor(2);
    EXPECT_EQ(shown(), 0);
    // Once the blimps have gone, the same text at the same place is no longer a repeat, and there
    // is room for it again.
    announceAt(200);
    EXPECT_EQ(shown(), 1);
}

TEST_F(HudTest, TheStorageSlidesInForAWhileAndOpensOutOfView)
{
    Start();
    Ui().OpenUi(UiViews::RightSlideInElementsPanel, UiLayers::Panels);
    SceneObject& storage = WaitFor("Storage");
    // The test holds on to the storage and its presenter through the closing and reopening further
    // down, so it relies on the view being kept and not built anew.
    auto& panel = *storage.GetComponentInParent<RightSlideInElementsPanelPresenter>();
    // In view means left of the right screen edge; at a width of 540, an x of 600 is out.
    const auto isInView = [&] { return ScreenPositionOf(storage).x < float(Options.Size.x); };
    EXPECT_FALSE(isInView());

    panel.StartSlideIn();
    Hub().Publish(BlimpNotificationMessage{.BlimpNotificationText = "Not in stock just now"});
    RunFor(1);
    EXPECT_TRUE(isInView());
    Screenshot("storage");
    // By 3.5 seconds after it began to slide in, the panel must have left again.
    RunFor(2.5);
    EXPECT_FALSE(isInView());

    // Loot setting out for the storage keeps it in, even when it was about to leave.
    panel.StartSlideIn();
    RunFor(1);
    panel.lootFeedbackRegistration->OnLootFeedbackStarts(
        std::make_shared<LootFeedbackRegularResourceAdapter>(Some(ResourceConstants::Special, 1)));
    // Five seconds in all, well beyond the 3.5 after which it was gone before. The loot is not
    // reported as landed, so the panel has to stay.
    RunFor(4);
    EXPECT_TRUE(isInView());

    // Closing must also forget the loot that was still on its way, or the reopened panel would be
    // held in view.
    Ui().CloseUi(UiViews::RightSlideInElementsPanel, UiLayers::Panels);
    Ui().OpenUi(UiViews::RightSlideInElementsPanel, UiLayers::Panels);
    RunFor(1);
    EXPECT_FALSE(isInView());

    // Also when it was closed in the middle of sliding in.
    panel.StartSlideIn();
    // Just a fraction of the second that the slide is given above, so the closing cuts it off
    // halfway.
    RunFor(0.2);
    Ui().CloseUi(UiViews::RightSlideInElementsPanel, UiLayers::Panels);
    Ui().OpenUi(UiViews::RightSlideInElementsPanel, UiLayers::Panels);
    RunFor(1);
    EXPECT_FALSE(isInView());
}

TEST_F(HudTest, FitsEveryScreenInBothLanguages)
{
    Start();
    for (const auto& [size, language] :
         {std::pair(Vector2Int(540, 960), Core::Locale::en_US), std::pair(Vector2Int(1080, 2400), Core::Locale::de_DE),
          std::pair(Vector2Int(768, 1024), Core::Locale::de_DE)}) {
        // Size and language are set before the restart, so that the game comes up with them.
        Options.Size = size;
        Options.Language = language;
        Restart();
        // Long numbers, to try the width of the counters.
        Change(ResourceConstants::City, 1'234'567);
        Change(ResourceConstants::Special, 12'345);
        Change(ResourceConstants::Xp, 500);
        // Finishes the second task, so that the screenshot shows a completed row too. It has to
        // come after the restart, as the client alone knows of it.
        FinishTask(1);
        RunFor(Flight);

        // The widths differ, so the three rounds write hud_540, hud_1080 and hud_768 without
        // replacing one another's pictures.
        const std::string name = "hud_" + std::to_string(size.x);
        Screenshot(name);
        // Keeps the quest rows in the top 22 percent of the screen: at a height of 960 their lower
        // edge must be at 748.8 or above.
        EXPECT_GE(RectTransform::Of(WaitFor("Quests")).ScreenRect().Y, 0.78f * float(size.y));
        Tap("Quest1");
        Screenshot(name + "_details");
    }
}

} // namespace
} // namespace Testing
