/*
 * Plays the game through its interface and checks that the back key closes one view at a time,
 * starting with the topmost. The views are opened by taps, through the UI service or by a
 * published alert message; then back is pressed and the test looks at what is still shown. The
 * scenarios also expect the count of back-button locks to return to zero, so a view that takes a
 * lock and keeps it after closing is noticed.
 */
#include "engine/ui/controls/ScrollView.h"
#include "game/design/DesignIds.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/BackButtonModel.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class BackKeyTest : public PlayTest {
protected:
    int Locks() { return Get<BackButtonModel>().BackButtonLockCount; }

    /// The back key, or the alert's cross, turns down the offer to leave; the game plays on in the city.
    void DeclineToLeave(bool byBack)
    {
        // The city has to be reached before the alert is awaited, since the offer to leave is made
        // over the city.
        WaitForCity();
        WaitFor("AlertPopup");
        EXPECT_EQ(TextOf("AlertPopup/Title"), "Leaving already?");
        if (byBack)
            PressBack();
        else
            Tap("AlertPopup/CloseButton");
        EXPECT_FALSE(IsShown("AlertPopup"));
        EXPECT_TRUE(IsInCity());
        EXPECT_EQ(Locks(), 0);
    }
};

TEST_F(BackKeyTest, TheBackKeyClosesTheDialogOnTopFirst)
{
    Start();
    Tap("SettingsButton");
    Tap("Links/Language");
    PressBack();
    EXPECT_FALSE(IsShown("LanguagePopup"));
    EXPECT_TRUE(IsShown("OptionsPopup"));
    PressBack();
    EXPECT_FALSE(IsShown("OptionsPopup"));

    Tap("Quest1");
    Tap("QuestDetailsPopup/InfoButton");
    WaitFor("QuestDetailsInfoPopup");
    PressBack();
    EXPECT_FALSE(IsShown("QuestDetailsInfoPopup"));
    EXPECT_TRUE(IsShown("QuestDetailsPopup"));
    PressBack();
    EXPECT_FALSE(IsShown("QuestDetailsPopup"));
    EXPECT_EQ(Locks(), 0);
}

TEST_F(BackKeyTest, TheOfferToLeaveCanBeTurnedDownHoweverItCame)
{
    Start();
    // Twice in a row: the second press comes while the town is still fading in.
    PressBack();
    PressBack();
    DeclineToLeave(/*byBack=*/true);

    // Over the city the back key offers it again.
    PressBack();
    DeclineToLeave(/*byBack=*/false);
}

TEST_F(BackKeyTest, TheGuildPanelClosesByTheBackKeyAndLeavesItWorking)
{
    Start();
    // The same view is opened on two layers in turn, because closing has to work on both; the
    // trace names the layer in a failure message.
    for (const Core::UiLayerDefinition* layer : {&UiLayers::Popups, &UiLayers::Panels}) {
        SCOPED_TRACE(layer->Name);
        Get<Core::IUiService>().OpenUi(UiViews::GuildPanel, *layer);
        WaitFor("GuildPanel");
        PressBack();
        EXPECT_FALSE(IsShown("GuildPanel"));
        EXPECT_EQ(Locks(), 0);
    }

    // An ordinary dialog shows that the key still works after the panel was closed twice.
    Tap("SettingsButton");
    PressBack();
    EXPECT_FALSE(IsShown("OptionsPopup"));
}

TEST_F(BackKeyTest, AnAlertThatMustBeAnsweredKeepsTheBackKeyOverTheGuildPanel)
{
    Start();
    Get<Core::IUiService>().OpenUi(UiViews::GuildPanel, UiLayers::Panels);
    WaitFor("GuildPanel");
    // Declared before the alert is published, because the button's action holds it by reference.
    int retries = 0;
    Get<Core::IMessageHubService>().Publish(AlertMessages::ShowErrorMessage{
        .MessageText = "The line is down.", .ButtonText = "Retry", .ButtonAction = {this, [&retries] { ++retries; }}});
    WaitFor("AlertPopup");
    // The alert offers just a retry, so back must neither close it nor reach through to the panel
    // below.
    PressBack();
    EXPECT_TRUE(IsShown("AlertPopup"));
    EXPECT_TRUE(IsShown("GuildPanel"));

    // Answering runs the action once, and the next press of back gets to the panel.
    Tap("AlertPopup/Ok");
    EXPECT_EQ(retries, 1);
    PressBack();
    EXPECT_FALSE(IsShown("GuildPanel"));
    EXPECT_EQ(Locks(), 0);
}

TEST_F(BackKeyTest, TheShopsBuyQuestionIsAnsweredNoAndThenTheShopCloses)
{
    Options.Dev = true;
    Start();
    Cheat("resource", {{"definition-id", ResourceConstants::UnlockShop}, {"amount", "1"}});
    Restart();
    Tap("ShopTab");
    WaitFor("LootboxShopRow(Clone)");
    // The shop's list is moved to its end and given a second, so that the gem offer can be tapped.
    WaitFor("LootboxShopPopup").GetComponentInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
    LetPass(TimeSpan::FromSeconds(1));
    Tap("Gems/Buy");
    WaitFor("ConfirmationPopup");

    PressBack();
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
    EXPECT_FALSE(IsShown("AlertPopup")) << "nothing was bought";
    EXPECT_TRUE(IsShown("LootboxShopPopup"));
    EXPECT_EQ(Locks(), 0);

    // Its cross says the same.
    Tap("Gems/Buy");
    Tap("ConfirmationPopup/CloseButton");
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
    EXPECT_FALSE(IsShown("AlertPopup"));

    // With the question refused twice, one more press closes the shop itself and leaves the player
    // in the quarter.
    PressBack();
    EXPECT_FALSE(IsShown("LootboxShopPopup"));
    EXPECT_TRUE(IsInQuarter());
    EXPECT_EQ(Locks(), 0);
}

} // namespace
} // namespace Testing
