#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/BackButtonModel.h"
#include "tests/play/support/PlayTest.h"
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
    Get<Core::IUiService>().OpenUi(UiViews::GuildPanel, UiLayers::Popups);
    WaitFor("GuildPanel");
    PressBack();
    EXPECT_FALSE(IsShown("GuildPanel"));

    Tap("SettingsButton");
    PressBack();
    EXPECT_FALSE(IsShown("OptionsPopup"));
}

} // namespace
} // namespace Testing
