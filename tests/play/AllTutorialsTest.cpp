#include "engine/core/EnumNames.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "tests/play/support/GuidedJourney.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;

class AllTutorialsTest : public GuidedJourney {
protected:
    int Level() { return Get<IPlayerProfileDataProvider>().GetPlayerLevel(); }

    /// Where a tutorial is carried, the guide leads; where not, the player finds the way as on the journey.
    void Either(Key key, const std::function<void()>& alone)
    {
        if (!HasTutorial(key)) {
            alone();
            return;
        }
        WaitForStart(key);
        FollowToTheEnd(key);
        led.push_back(key);
    }

    void Led(Key key)
    {
        WaitForStart(key);
        FollowToTheEnd(key);
        led.push_back(key);
    }

    /// The quarter's quests, then its completion, which leads to the city.
    void CompleteTheQuarter()
    {
        PlayUntil([this] { return IsShown("CompleteQuarterButton"); }, "the quarter's completion",
                  [this] {
                      TidyUp();
                      if (ClaimQuests() == 0)
                          WorkOnATask();
                  });
        Tap("CompleteQuarterButton");
        Tap("QuarterCompletedPopup/ClaimButton");
        Unbox();
        WaitForCity();
    }

    void RiseALevel()
    {
        WaitUntil([this] { return Get<IPlayerProfileDataProvider>().HasEnoughXpForLevelUp(Level()); },
                  "the experience for the next level");
        Tap("LevelButton");
        Tap("LevelUpButton");
        RunFor(2);
        PressBack();
        RunFor(2);
    }

    std::vector<Key> led;
};

TEST_F(AllTutorialsTest, ANewPlayerIsLedThroughTheTutorialsOfTheirJourneyByTapsAlone)
{
    Start();
    Led(Key::FirstQuarterTutorial);
    WaitForCity();
    // The city map's guide has the player rise a level and build the second quarter, whose guide then takes over.
    Led(Key::CityMapTutorial);
    Led(Key::SecondQuarterTutorial);

    // The first promotion is shown on the way through the second quarter.
    CompleteTheQuarter();
    EXPECT_TRUE(Tutorials().IsTutorialFinished(Key::UpgradeFirstManagerTutorial));
    if (Tutorials().IsTutorialFinished(Key::UpgradeFirstManagerTutorial))
        led.push_back(Key::UpgradeFirstManagerTutorial);

    // Level three opens the quarter of businesses, which lies east of the first two.
    Either(Key::BusinessQuarterUnlock, [this] {
        RiseALevel();
        Drag(Vector2(Options.Size) * Vector2(0.8f, 0.6f), Vector2(Options.Size) * Vector2(0.3f, 0.6f));
        RunFor(1);
        Tap("QuarterOverlay quarter.test_03/BuildButton/Buildable");
        Tap("QuarterBuildPopup/BuildButton");
    });
    WaitForQuarter();
    ASSERT_EQ(Quarter()->DefinitionId(), "quarter.test_03");
    Led(Key::BusinessQuarterIntroduction);
    CompleteTheQuarter();

    // Its completion brings the player's home; the home's house and the next level open the shop.
    Either(Key::PlayersAreaTutorial, [this] {
        Tap("PropertyButtonOverlay property.player_home/BuyButton");
        Tap("PropertyBuyPopup/BuyButton");
        Tap("StructureButtonOverlay structure.player_home_01/BuyButton");
        Tap("StructureBuyHousePopup/BuyButton");
        RunFor(2);
        RiseALevel();
    });
    // The shop's guide comes with the next change that the player makes.
    PlayUntil([this] { return Tutorials().IsTutorialRunning(Key::RetentionLootboxTutorial); }, "the shop's tutorial",
              [this] {
                  TidyUp();
                  if (!IsInQuarter())
                      RunFor(0.5);
                  else if (!BuildingIn(1))
                      Construct(1);
                  else
                      PlayOn();
              });
    Led(Key::RetentionLootboxTutorial);
    EXPECT_EQ(Level(), 4);
    PressBack();
    RunFor(1);

    // The beach comes with the fifth quarter, hours of play beyond this journey; its own test buys it.
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    for (const Key key : EnumValues<Key>()) {
        if (key == Key::None || key == Key::BeachPropertyTutorial || !HasTutorial(key))
            continue;
        EXPECT_TRUE(std::ranges::find(led, key) != led.end()) << EnumName(key) << " did not lead the player";
        EXPECT_TRUE(Tutorials().IsTutorialFinished(key)) << EnumName(key);
    }
}

} // namespace
} // namespace Testing
