/*
 * Plays through the unboxing popup with its cards, the claim popup and the chest popup, and turns
 * over a single card on its own. The fixture binds the template catalogue, starts the views and
 * runs the chest view factory's loading coroutine before a test asks for a box. Tests build a
 * ResourceChangesVO, hand it to a popup, tap through it in simulated time and compare visible
 * cards, balances and recorded messages. When a check is made matters as much as its value, since
 * unboxed rewards are paid on closing and not when their card is revealed.
 */
#include "content/theme/Elements.h"
#include "content/views/Lootbox.h"
#include "content/views/ManagerElements.h"
#include "content/views/RewardCards.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ClaimRewardPopupUiData.h"
#include "game/features/chest/view/ChestViewFactory.h"
#include "game/features/chest/view/LootboxView.h"
#include "game/features/chest/view/OpenChestPopupPresenter.h"
#include "game/features/chest/view/RewardCardView.h"
#include "game/features/chest/view/RewardUnboxingPresenter.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/SimpleUiAnimation.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

using Names = std::vector<std::string>;

class RewardViewsTest : public ViewTest {
protected:
    void SetUp() override
    {
        Context().Bind<TemplateCatalogue>();
        StartViews();
        // Initialize is a coroutine, so starting it is not enough; Settle gives it the time to
        // finish.
        Coroutines().StartCoroutine(Get<ChestViewFactory>().Initialize());
        Settle();
    }

    // Takes names without their prefix: {"Special", 40} becomes 40 of resource.Special. The order
    // of the list is kept, and an empty list gives a gold box with nothing in it.
    ResourceChangesVO Rewards(std::initializer_list<std::pair<std::string, int>> amounts)
    {
        ResourceChangesVO rewards{.AssetId = "lootbox.gold"};
        for (const auto& [name, amount] : amounts)
            rewards.Resources.push_back(ResourceVO::Of(*Definition<ResourceDefinition>("resource." + name), amount));
        return rewards;
    }

    static ChestPtr ChestWith(ResourceChangesVO content)
    {
        return std::make_shared<ChestVO>(
            ChestVO{.Content = std::move(content), .ChestType = "lootbox.gold", .ChestAssetId = "lootbox.gold"});
    }

    // Without a chest the popup receives a null pointer and just the rewards. The second that runs
    // afterwards is time the tests rely on before their first tap.
    void Unbox(ResourceChangesVO rewards, ChestPtr chest = {})
    {
        Open(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
             RewardUnboxingPresenterUiData{.ResourceChanges = std::move(rewards), .OptionalChest = std::move(chest)});
        RunFor(1);
    }

    /// The names on the cards that can be seen.
    Names Cards(std::string_view container)
    {
        Names names;
        for (const RewardCardView* card : Find(container).GetComponentsInChildren<RewardCardView>()) {
            // Scaled-down cards are still found among the children, so a card counts as seen only
            // at nearly full size. This also leaves out a card that is still growing.
            if (card->uiAnimation->Object().LocalScale().x > 0.99f)
                names.push_back(card->resourceName->GetText());
        }
        return names;
    }

    // Taps a fixed point and does not settle, so two calls in a row put the second tap into the
    // middle of whatever the first one started.
    void TapScreen() { Hand().Tap(Vector2(270, 200)); }

    void OpenChest(OpenChestPopupUiData data)
    {
        Open(UiViews::OpenChestPopup, UiLayers::Chests, std::move(data));
        // Taps that come before the popup can change state would be lost, hence the wait. A
        // failing ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(RunUntil([this] { return Shown<OpenChestPopupPresenter>().CanChangeState(); }));
    }
};

TEST_F(RewardViewsTest, EachTapRevealsACardAndTheRewardsArriveOnClosing)
{
    // The record is held by reference and fills up as messages arrive, so it is taken before the
    // popup opens and its size is read at the end.
    const auto& completions = Record<ChestMessages::ChestOpenCompleteMessage>();
    ResourceChangesVO rewards = Rewards({{"Special", 40}, {"Premium", 5}});
    rewards.IdleResources.push_back(
        {Definition<ResourceDefinition>("resource.SoftCurrency"), Modules::IdleNumber(1500)});
    Unbox(rewards, ChestWith(rewards));
    // Two resources and one idle resource make three cards. The idle one was added last but is
    // revealed first, with 1500 shortened to 1.5K.
    EXPECT_EQ(TextOf("Counter"), "3");
    EXPECT_FALSE(IsShown("Skip"));

    TapScreen();
    TapScreen();
    Settle();
    EXPECT_EQ(Cards("Revealed"), Names{"Cash"}) << "a tap while the lid flies is ignored";
    EXPECT_EQ(TextOf("Revealed/Amount"), "1.5K");
    // Cash is already showing, so these taps bring Coins, Gems and then the summary. Nothing has
    // been paid at that point; it takes one more tap to close the popup and grant the rewards.
    for (int tap = 0; tap < 3; ++tap)
        Tap("ClickArea");
    EXPECT_EQ(Cards("Summary"), (Names{"Cash", "Coins", "Gems"}));
    EXPECT_EQ(Amount("resource.Special"), 0);

    Tap("ClickArea");
    EXPECT_FALSE(IsShown("RewardUnboxingPopup"));
    EXPECT_EQ(Amount("resource.Special"), 40);
    // 1500 come from the card; the other 10 were not part of the reward.
    EXPECT_EQ(IdleCurrency(), 1510);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RewardViewsTest, ManagerCardsCountUpAndSkippingShowsEverythingAtOnce)
{
    // The player starts with the second manager and one of its cards, so three more cards count
    // from 1/5 to 4/5. Granting the manager brings up a popup of its own, which must be claimed
    // before the box is opened.
    Grant("resource.manager_test_02", 1);
    Grant("resource.card_test_02", 1);
    Settle();
    Tap("ManagerUnlockedPopup/Claim");
    Unbox(Rewards({{"card_test_02", 3}, {"card_test_01", 2}, {"Special", 40}}));

    TapScreen();
    // Read right after the tap, without settling, so the card still shows the old count.
    EXPECT_EQ(TextOf("Revealed/CardProgress"), "1/5");
    EXPECT_EQ(TextOf("Buff/Next"), "x3");
    Step();
    // Skipping while the first card is on show must lead to a summary of all three, with the
    // counts already at their final values.
    Tap("Skip");
    EXPECT_EQ(Cards("Summary").size(), 3u);
    EXPECT_TRUE(std::ranges::count(Texts(), "4/5"));
    EXPECT_EQ(TextOf("Summary/CardProgress"), "2") << "one who is not found yet has no goal";
    EXPECT_FALSE(IsShown("Skip"));
}

TEST_F(RewardViewsTest, BeingClosedInTheMiddleGrantsEverythingAndLeavesNoCardBehind)
{
    // One of two cards has been revealed when the whole layer is closed from outside. The reward
    // must still be paid in full, including what the player has not seen.
    Unbox(Rewards({{"Special", 40}, {"Premium", 5}}));
    Tap("ClickArea");
    Ui().CloseAllUiOnLayer(UiLayers::PortraitPopups);
    Settle();
    EXPECT_EQ(Amount("resource.Premium"), 5);

    ResourceChangesVO single = Rewards({{"Premium", 1}});
    // An asset id with no matching box logs an error but does not stop the opening. The empty list
    // of revealed cards shows that the card from the interrupted opening is gone.
    single.AssetId = "lootbox.unheard_of";
    Unbox(single);
    EXPECT_TRUE(TakeError("Could not find lootbox view for assetId: lootbox.unheard_of"));
    EXPECT_EQ(Cards("Revealed"), Names{});
    Tap("ClickArea");
    // A single reward leaves nothing to skip and needs no summary: the first tap reveals it and
    // the second closes the popup, taking Premium from 5 to 6.
    EXPECT_FALSE(IsShown("Skip"));
    Tap("ClickArea");
    EXPECT_EQ(Amount("resource.Premium"), 6);
}

TEST_F(RewardViewsTest, AnOpeningWithoutANewRecordHandsNothingOutAgain)
{
    const auto& completions = Record<ChestMessages::ChestOpenCompleteMessage>();
    const ResourceChangesVO rewards = Rewards({{"Premium", 5}});
    Unbox(rewards, ChestWith(rewards));
    Tap("ClickArea");
    Tap("ClickArea");
    ASSERT_FALSE(IsShown("RewardUnboxingPopup"));
    EXPECT_EQ(Amount("resource.Premium"), 5);

    // Opened without data, the popup must not fall back on the rewards of the previous opening. It
    // logs an error, does not stay open, pays nothing and reports no second completion.
    Open(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups);
    EXPECT_TRUE(TakeError("No Resource Changes set when opening reward unboxing popup"));
    EXPECT_FALSE(IsShown("RewardUnboxingPopup"));
    EXPECT_EQ(Amount("resource.Premium"), 5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RewardViewsTest, TheBoxAlsoEntersWithoutAnOpenAnimation)
{
    // Replaces the popup's template with a hand-built one whose box entry sets just an id and a
    // view. The box must still report that its entrance is finished within the second that Unbox
    // runs.
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::RewardUnboxingPopup, [](SceneObject& root) {
        using namespace Content;
        Hud<RewardUnboxingPresenter>(root, [](RewardUnboxingPresenter& view) {
            // The entry has to exist before the tree is built, because the Lootbox below is bound
            // to element 0 of this list.
            view.lootBoxViews = {{.LootboxDefinitionId = "lootbox.gold"}};
            return Node(Lootbox(Artwork::ChestKind::Gold).Into(view.lootBoxViews[0].View),
                        Node().Into(view.summaryRewardContainer), Label().Into(view.rewardDescriptionText),
                        ManagerBuff(BuffValues::Current).Into(view.managerBuffView),
                        PrimaryButton().Into(view.skipToEndButton).Into(view.skipToEndContainer).Into(view.clickArea));
        });
    });
    Unbox(Rewards({{"Special", 1}}));
    EXPECT_TRUE(Shown<LootboxView>().IsEnterFinished());
}

TEST_F(RewardViewsTest, ACardTurnsOverAfterItsReveal)
{
    auto& card = *Show(Content::RewardCard().Pin(Content::Anchor::Center)).GetComponent<RewardCardView>();
    card.SetData(*Definition<ResourceDefinition>("resource.Special"), "");
    card.UpdateRewardCardSide(true);
    // The flip is started from the callback given to Animate. The card begins on its back with the
    // front hidden, and a second later the back is hidden and the name can be read.
    card.Animate({&card, [&card] { card.PlayFlipAnimation(true); }});
    EXPECT_FALSE(IsShown("Front"));
    RunFor(1);
    EXPECT_EQ(Texts(), Names{"Coins"});
    EXPECT_FALSE(IsShown("Back"));
}

TEST_F(RewardViewsTest, ClaimingUnboxesAllButALoneManager)
{
    Open(UiViews::ClaimRewardPopup, UiLayers::PortraitPopups,
         ClaimRewardPopupUiData{.ResourceChangesVO = Rewards({{"manager_test_01", 1}})});
    // A manager on its own skips the unboxing: it is owned at once and announced by its own popup.
    // That popup is claimed here so that it does not cover the second case, where coins do go
    // through the box.
    Tap("ClaimRewardPopup/Claim");
    EXPECT_TRUE(DPL::ManagerDataProvider().GetManager("manager.test_01"));
    EXPECT_FALSE(IsShown("RewardUnboxingPopup"));
    Tap("ManagerUnlockedPopup/Claim");

    Open(UiViews::ClaimRewardPopup, UiLayers::PortraitPopups,
         ClaimRewardPopupUiData{.ResourceChangesVO = Rewards({{"Special", 5}})});
    EXPECT_EQ(TextOf("Reward"), "Gold Chest");
    Snapshot("claim");
    Tap("ClaimRewardPopup/Claim");
    EXPECT_TRUE(IsShown("RewardUnboxingPopup"));
}

TEST_F(RewardViewsTest, AChestSpillsWhatItsTargetsHoldAndReportsOnce)
{
    const auto& completions = Record<ChestMessages::ChestOpenCompleteMessage>();
    const auto& flights = Record<SpawnLootFeedbackMessage>();
    // Pairs the number of rewards in the chest with the number of loot items seen. It is not a
    // plain upper limit: six rewards show four items, yet seven show five. The first pair fixes
    // the element type for the others.
    for (const auto& [rewards, shown] : {std::pair{0, 0u}, {2, 2u}, {6, 4u}, {7, 5u}}) {
        SCOPED_TRACE(rewards);
        // The records run on through all rounds, so each round compares with the sizes it started
        // from.
        const std::size_t completedBefore = completions.size();
        const std::size_t flownBefore = flights.size();
        ResourceChangesVO content;
        // Each reward is a copy of one gem, so every item on show carries the text "1", which is
        // what gets counted below.
        content.Resources.assign(std::size_t(rewards), Rewards({{"Premium", 1}}).Resources[0]);
        OpenChest({.ChestVO = ChestWith(content), .ShowBackground = rewards > 2});
        Snapshot("chest-closed");

        // Both steps are tapped twice on purpose. The second tap must not rush past the opened
        // chest, and later it must not send the loot or the completion again.
        TapScreen();
        TapScreen();
        RunFor(2);
        EXPECT_EQ(std::size_t(std::ranges::count(Texts(), "1")), shown);
        Snapshot(fmt::format("chest-open-{}", rewards));

        TapScreen();
        TapScreen();
        // The loot flies off with the tap itself, one message for each item shown, while the
        // completion is reported only after the time that follows.
        EXPECT_EQ(flights.size() - flownBefore, shown);
        EXPECT_EQ(completions.size(), completedBefore);
        RunFor(2);
        EXPECT_EQ(completions.size(), completedBefore + 1);
        EXPECT_FALSE(IsShown("OpenChestPopup"));
    }

    UseLanguage(Core::Locale::de_DE);
    ResourceChangesVO content = Rewards({{"Premium", 5}, {"Special", 40}, {"City", 3}});
    OpenChest({.ChestVO = ChestWith(content), .ShowBackground = true});
    Snapshot("chest-closed-de");
    TapScreen();
    RunFor(2);
    Snapshot("chest-open-de");
}

TEST_F(RewardViewsTest, ADelayedChestClearsThePopupsFirstAndAMissingOneIsLogged)
{
    // Without a chest in its data the popup logs an error and does not stay open.
    Open(UiViews::OpenChestPopup, UiLayers::Chests, OpenChestPopupUiData{});
    EXPECT_TRUE(TakeError("Tried to show a chest reward without a quest."));
    EXPECT_FALSE(IsShown("OpenChestPopup"));

    Open(UiViews::ClaimRewardPopup, UiLayers::Popups, ClaimRewardPopupUiData{.ResourceChangesVO = Rewards({})});
    // The claim popup stays up during the delay of 2 seconds. After 2.5 seconds it has been
    // cleared away and the chest has taken its place.
    Open(UiViews::OpenChestPopup, UiLayers::Chests, OpenChestPopupUiData{.ChestVO = ChestWith({}), .DelayToShow = 2});
    EXPECT_TRUE(IsShown("ClaimRewardPopup"));
    RunFor(2.5);
    EXPECT_FALSE(IsShown("ClaimRewardPopup"));
    EXPECT_EQ(TextOf("Headline"), "A gold chest!");
}

} // namespace
} // namespace Testing
