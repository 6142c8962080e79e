/*
 * Plays the city map on three screen shapes in two languages: quarters are levelled up to, built,
 * collected from and renovated, and properties are bought and filled with structures. Cheats and a
 * restart prepare a town with the first quarter complete; after that the camera is centred by
 * message, the bubbles over the map are tapped, and the dialogs are opened either that way or
 * directly through the UI service. Screenshots are taken along the way, next to the checks on
 * texts, funds and visible views.
 */
#include "engine/ui/events/EventSystem.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/CompletedQuarterPopupUiData.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/structure/InfoStructurePopupUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/camera/CityCameraMessages.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

constexpr char FirstQuarter[] = "quarter.test_01";
constexpr char SecondQuarter[] = "quarter.test_02";
constexpr char Home[] = "property.player_home";
constexpr char Beach[] = "property.beach";

// One set of parameters for the whole suite. The name ends up in both the test names and the
// screenshot names, so it has to be unique and made of letters, digits or underscores.
struct Device {
    std::string Name;
    Vector2Int Size;
    Core::Locale Language;

    // GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName uses it to
    // name the tests.
    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.Name; }
};

class CityMapTest : public PlayTest, public testing::WithParamInterface<Device> {
protected:
    // The parameter is already available in the constructor, so size and language are set before
    // the game starts.
    CityMapTest() { Options = {.Size = GetParam().Size, .Language = GetParam().Language, .Dev = true}; }

    void StartInCity(int level, const std::map<std::string, int>& resources = {})
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", FirstQuarter}});
        // A new player is at level 1, so level 4 takes three raises and level 1 takes none.
        for (int reached = 1; reached < level; ++reached)
            Cheat("increase-level");
        for (const auto& [id, amount] : resources)
            Cheat("resource", {{"definition-id", id}, {"amount", std::to_string(amount)}});
        Restart();
        ASSERT_TRUE(IsInCity());
    }

    template <class T>
    const T* Definition(const char* id)
    {
        return Get<IGameDefinitionDataProvider>().Get<T>(id);
    }

    // Looked up at each call, so that checks made after a restart or a dialog see the current
    // state.
    QuarterPtr Quarter(const char* id) { return Get<IQuarterDataProvider>().GetQuarterByDefinitionId(id); }
    std::int64_t TownFunds() { return Get<IResourceDataProvider>().GetResourceAmount("resource.City"); }
    // The device name goes in front, as in "phone-level-2", which keeps the devices from
    // overwriting each other's pictures.
    void Picture(const std::string& name) { Screenshot(GetParam().Name + "-" + name); }

    void Open(const Core::IUiDefinition& view, Core::UiDataPtr data)
    {
        Get<Core::IUiService>().OpenUi(view, UiLayers::PortraitPopups, std::move(data));
        // Gives the dialog time to finish opening before it is pictured or tapped.
        RunFor(1.5);
    }

    void LookAtQuarter(const char* quarter)
    {
        Get<Core::IMessageHubService>().Publish(QuarterCameraMessages::CenterQuarterMessage{
            .QuarterDefinition = Definition<QuarterDefinition>(quarter), .Instant = true});
        RunFor(1);
    }

    // The camera goes to the quarter first, so that its bubble is on the screen when it is tapped.
    // For the first quarter the path becomes "QuarterOverlay quarter.test_01/CollectButton".
    void TapBubble(const char* quarter, const std::string& button)
    {
        LookAtQuarter(quarter);
        Tap(std::string("QuarterOverlay ") + quarter + "/" + button);
    }

    void LookAt(const char* property)
    {
        Get<Core::IMessageHubService>().Publish(CityCameraMessages::CenterPropertyMessage{
            .PropertyDefinition = Definition<PropertyDefinition>(property), .Instant = true});
        RunFor(1);
    }

    void CompleteAndUnbox(const char* quarter)
    {
        Open(UiViews::QuarterCompletedPopup, QuarterCompletedPopupUiData{.QuarterVO = Quarter(quarter)});
        Picture("completed");
        Tap("QuarterCompletedPopup/ClaimButton");
        // Claiming alone does not complete the quarter; that happens once the reward dialog is
        // closed. It is closed through the service here, which spares tapping through the rewards.
        EXPECT_FALSE(Quarter(quarter)->IsComplete());
        Get<Core::IUiService>().CloseUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups);
        WaitForCity();
        EXPECT_TRUE(Quarter(quarter)->IsComplete());
    }
};

TEST_P(CityMapTest, ALevelUpOpensTheNextQuarterAndThenOnlyOneIsBuiltAtATime)
{
    // The player stays at level 1 but has the experience needed for the level-up below.
    StartInCity(1, {{"resource.XP", 120}});
    EXPECT_FALSE(IsShown("QuarterOverlay quarter.test_03"));
    TapBubble(SecondQuarter, "BuildButton/Locked");
    EXPECT_EQ(TextOf("QuarterLevelLockedPopup/Level"), "2");
    Picture("level-locked");
    PressBack();

    Open(UiViews::PlayerLevelPopup, {});
    Picture("level");
    Tap("LevelUpButton");
    // Taken right after the tap to catch the rewards being dealt; two more seconds let that
    // finish.
    Picture("level-dealing");
    RunFor(2);
    Picture("level-2");
    PressBack();
    RunFor(5);
    Picture("buildable");

    TapBubble(SecondQuarter, "BuildButton/Buildable");
    Picture("build");
    Tap("QuarterBuildPopup/BuildButton");
    WaitForQuarter();
    EXPECT_FALSE(IsShown("QuarterBuildPopup"));

    // Set by hand so that the welcome dialog has a sum to show, in place of waiting for real
    // production.
    Quarter(SecondQuarter)->LastIdleProductionAmount = Modules::IdleNumber(123456);
    Open(UiViews::QuarterEnteredPopup,
         QuarterEnteredPopupUiData{.QuarterVO = Quarter(SecondQuarter),
                                   .TimeSinceLastCollection = TimeSpan::FromMinutes(200)});
    Picture("welcome-back");
    Tap("QuarterEnteredPopup/CollectButton");

    // The level is raised once more and hours go by, yet the second quarter is still under
    // construction, which is what keeps the next one locked.
    Cheat("increase-level");
    Restart(TimeSpan::FromHours(3));
    WaitFor("QuarterOverlay quarter.test_02/UnderConstruction");
    RunFor(1);
    Picture("under-construction");
    Open(UiViews::QuarterLockedPopup, {});
    Picture("locked");
}

TEST_P(CityMapTest, ACompletedQuarterPaysIncomeAndIsRenovated)
{
    StartInCity(4, {{"resource.City", 5000}, {"resource.unlock_prestiging", 1}});
    // Right after the start there is no income to collect; the button appears once time has passed
    // and goes again after collecting.
    EXPECT_FALSE(IsShown("QuarterOverlay quarter.test_01/CollectButton"));
    LetPass(TimeSpan::FromHours(1));
    Picture("income");

    // Read before the tap. The test asks for an increase and not for a fixed sum, so it does not
    // depend on the income rate.
    const std::int64_t before = TownFunds();
    TapBubble(FirstQuarter, "CollectButton");
    EXPECT_GT(TownFunds(), before);
    RunFor(1);
    EXPECT_FALSE(IsShown("QuarterOverlay quarter.test_01/CollectButton"));

    Open(UiViews::CompletedQuarterInfoPopup, CompletedQuarterPopupUiData{.Quarter = Quarter(FirstQuarter)});
    Picture("completed-info");
    PressBack();

    TapBubble(FirstQuarter, "PrestigeButton");
    Picture("prestige");
    Tap("PrestigeQuarterInfoPopup/PrestigeButton");
    WaitForQuarter();
    WaitFor("ContinueButton");
    RunFor(1);
    Picture("prestige-welcome");
    Tap("ContinueButton");
    EXPECT_EQ(Quarter(FirstQuarter)->PrestigeLevel, 1);

    // Renovation makes the quarter incomplete again, so it can be completed a second time and then
    // shows its multiplier.
    CompleteAndUnbox(FirstQuarter);
    WaitFor("Banner/Multiplier");
    RunFor(1.2);
    Picture("renovated");
}

TEST_P(CityMapTest, PropertiesAreBoughtAndFilled)
{
    StartInCity(1, {{"resource.City", 3300}, {"resource.property_player_home", 1}, {"resource.property_beach", 1}});
    EXPECT_FALSE(IsShown("Overview"));
    LookAt(Beach);
    Picture("for-sale");
    Tap("PropertyButtonOverlay property.beach/BuyButton");
    // Joins two counters into one comparison: four structures and two key items.
    EXPECT_EQ(TextOf("Counts/Structures") + "+" + TextOf("Counts/KeyItems"), "4+2");
    Picture("buy-property");
    Tap("PropertyBuyPopup/BuyButton");

    // Owning the later property leaves the earlier one its button.
    LookAt(Home);
    Tap("PropertyButtonOverlay property.player_home/BuyButton");
    EXPECT_FALSE(IsShown("Counts"));
    Tap("PropertyBuyPopup/BuyButton");
    EXPECT_FALSE(IsShown("PropertyButtonOverlay property.player_home"));
    // The garage is not offered until the house has been bought; further down, its button can be
    // tapped.
    EXPECT_FALSE(IsShown("StructureButtonOverlay structure.player_home_garage_01"));

    LookAtQuarter(SecondQuarter);
    // The overview belongs to the property and is hidden while the camera is over a quarter; the
    // home button brings it back.
    EXPECT_FALSE(IsShown("Overview"));
    Picture("pointer");
    Tap("GoToHomeButton");
    // It takes its own taps, so none reaches a bubble of the town that lies under it.
    SceneObject& overview = WaitFor("Overview");
    // The raycast asks what a tap at the overview's centre would hit. A hit on the overview or on
    // something inside it passes; no hit at all fails without a null pointer being followed.
    const SceneObject* hit = EventSystem::Current().Raycast(TestInput::CenterOf(overview));
    EXPECT_TRUE(hit && hit->IsChildOf(overview));

    LookAt(Home);
    Tap("StructureButtonOverlay structure.player_home_01/BuyButton");
    EXPECT_TRUE(IsShown("Preview2"));
    EXPECT_FALSE(IsShown("Preview3"));
    Picture("buy-house");
    Tap("StructureBuyHousePopup/BuyButton");
    // The house is the first of the eleven structures counted here.
    EXPECT_EQ(TextOf("Overview/Count"), "1/11");

    Tap("StructureButtonOverlay structure.player_home_garage_01/BuyButton");
    EXPECT_FALSE(IsShown("Effect"));
    Tap("StructureBuyPopup/BuyButton");
    RunFor(1);
    Picture("structures");

    // The car is too dear by now: its dialog opens, but sells nothing.
    Tap("StructureButtonOverlay structure.player_home_car_01/BuyButton");
    EXPECT_TRUE(TextOf("Effect/Factor").ends_with("x"));
    Picture("buy-structure");
    Tap("StructureBuyPopup/BuyButton");
    // The purchase did not go through, so the dialog is still open and has to be closed by hand.
    PressBack();

    Restart();
    const PropertyPtr home = Get<IPropertyDataProvider>().GetProperty(Home);
    // House and garage survive the restart, and the car is not among them. This is an ASSERT
    // because the next line takes the first element, which an empty list would not have.
    ASSERT_EQ(home->Structures.size(), 2u);
    Open(UiViews::StructureInfoPopup, InfoStructurePopupUiData{.StructureVO = home->Structures.front()});
    Picture("structure-info");
}

// Three tests on three devices make nine runs, each named after its device.
INSTANTIATE_TEST_SUITE_P(Devices, CityMapTest,
                         testing::Values(Device{"window", {540, 960}, Core::Locale::en_US},
                                         Device{"phone", {1080, 2400}, Core::Locale::de_DE},
                                         Device{"tablet", {768, 1024}, Core::Locale::de_DE}),
                         testing::PrintToStringParamName());

} // namespace

} // namespace Testing
