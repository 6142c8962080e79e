#include "engine/core/EnumNames.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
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

    /// Pans the map until the overlay is in view: east first, where the newer quarters lie, then back west.
    void FindOnTheMap(const std::string& path)
    {
        const Vector2 size(Options.Size);
        for (int drag = 0; drag < 8 && !IsShown(path); ++drag) {
            const bool east = drag < 3;
            Drag(size * Vector2(east ? 0.8f : 0.3f, 0.6f), size * Vector2(east ? 0.3f : 0.8f, 0.6f));
            RunFor(1);
        }
    }

    void BuildQuarter(const std::string& id)
    {
        WaitForWorld();
        if (IsInQuarter()) {
            Tap("NavigationButton");
            WaitForCity();
        }
        FindOnTheMap("QuarterOverlay " + id + "/BuildButton/Buildable");
        Tap("QuarterOverlay " + id + "/BuildButton/Buildable");
        Tap("QuarterBuildPopup/BuildButton");
        WaitForQuarter();
        ASSERT_EQ(Quarter()->DefinitionId(), id);
    }

    Zavrinto::Modules::IdleNumber UpgradeCost(int number)
    {
        return Get<IBuildingDataProvider>().GetUpgradeCost(*Quarter(),
                                                           Quarter()
                                                               ->PrestigeDefinition()
                                                               .BuildingSlotDefinitions.at(std::size_t(number - 1))
                                                               ->BuildingDefinition->DefinitionId);
    }

    /// One turn of a player who wants the quarter done: automates what it can, builds the next building, else saves
    /// for it and buys only levels that are cheap beside it. Returns whether it tapped anything.
    bool SpendGreedily()
    {
        TidyUp();
        if (ClaimQuests() > 0)
            return true;
        const auto& slots = Quarter()->PrestigeDefinition().BuildingSlotDefinitions;
        const int count = int(slots.size());
        for (int number = 1; number <= count; ++number) {
            const auto* requirement = slots[std::size_t(number - 1)]->AutomationRequirementDefinition;
            if (BuildingIn(number) && !BuildingIn(number)->Production.Automated && requirement &&
                IsShown(Slot(number) + "/BuildingAutomation/Button") && Cash() >= requirement->Cost) {
                Automate(number);
                return true;
            }
        }
        int goal = count;
        for (int number = 1; number <= count; ++number) {
            if (!BuildingIn(number)) {
                goal = number;
                break;
            }
        }
        if (!BuildingIn(goal)) {
            if (IsShown(Slot(goal) + "/BuildPlate") && CanAffordBuilding(goal)) {
                Build(goal);
                return true;
            }
        }
        bool tapped = false;
        for (int number = count; number >= 1; --number) {
            if (!BuildingIn(number) || !IsShown(Slot(number) + "/BtnUpgrade/Button") || !CanAffordUpgrade(number))
                continue;
            if (number != goal && !(UpgradeCost(number) * 4.0 < UpgradeCost(goal)))
                continue;
            Tap(Slot(number) + "/BtnUpgrade/Button");
            tapped = true;
        }
        for (int number = 1; number <= count; ++number) {
            if (IsShown(Slot(number) + "/Collect")) {
                Tap(Slot(number) + "/Collect");
                tapped = true;
            }
        }
        return tapped;
    }

    /// Plays the quarter out as the greedy player does, letting ever longer spells pass between its turns.
    void PlayOutTheQuarter()
    {
        double played = 0;
        PlayUntil([this] { return IsShown("CompleteQuarterButton"); }, "the quarter's completion",
                  [&] {
                      if (SpendGreedily())
                          return;
                      const double wait = 1 + played / 25;
                      LetPass(TimeSpan::FromSeconds(wait));
                      played += wait;
                  });
        Tap("CompleteQuarterButton");
        Tap("QuarterCompletedPopup/ClaimButton");
        Unbox();
        WaitForCity();
    }

    /// Taps the quarters' income bubbles in the city, panning to them; when none has any, lets a while pass.
    void CollectTheTownsIncome()
    {
        const Vector2 size(Options.Size);
        const Vector2 middle = size * 0.5f;
        for (const QuarterPtr& quarter : Get<ICitiesDataProvider>().SelectedCity()->Quarters | std::views::values) {
            const std::string path = "QuarterOverlay " + quarter->DefinitionId() + "/CollectButton";
            if (!IsShown(path))
                continue;
            SceneObject* bubble = &WaitFor(path);
            const Vector2 at = ScreenPositionOf(*bubble);
            // Clear of the bars at the top and the bottom.
            if (at.x > 0.1f * size.x && at.x < 0.9f * size.x && at.y > 0.15f * size.y && at.y < 0.8f * size.y) {
                Tap(*bubble);
                return;
            }
            Vector2 toward = middle - at;
            const float most = 0.35f * std::min(size.x, size.y);
            if (glm::length(toward) > most)
                toward *= most / glm::length(toward);
            Drag(middle, middle + toward);
            RunFor(1);
            return;
        }
        LetPass(TimeSpan::FromMinutes(10));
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
    EXPECT_TRUE(IsFinished(Key::UpgradeFirstManagerTutorial));
    if (IsFinished(Key::UpgradeFirstManagerTutorial))
        led.push_back(Key::UpgradeFirstManagerTutorial);

    // Level three opens the quarter of businesses.
    Either(Key::BusinessQuarterUnlock, [this] {
        RiseALevel();
        BuildTheBusinessQuarter();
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
    PlayUntil([this] { return IsRunning(Key::RetentionLootboxTutorial); }, "the shop's tutorial",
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

    // The home's guide has had the first quarter renovated, which comes first. Level four opens the fourth quarter;
    // its completion brings level five and the fifth, which brings the beach.
    BackToQuarter();
    ASSERT_EQ(Quarter()->DefinitionId(), "quarter.test_01");
    PlayOutTheQuarter();
    BuildQuarter("quarter.test_04");
    PlayOutTheQuarter();
    while (Level() < 5)
        RiseALevel();
    BuildQuarter("quarter.test_05");
    PlayOutTheQuarter();
    // The beach's guide waits until the town's funds pay for it.
    PlayUntil([this] { return IsRunning(Key::BeachPropertyTutorial); }, "the beach's tutorial",
              [this] {
                  TidyUp();
                  CollectTheTownsIncome();
              });
    Led(Key::BeachPropertyTutorial);
    EXPECT_NE(Get<ICitiesDataProvider>().SelectedCity()->GetPropertyByDefinitionId("property.beach"), nullptr);

    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    for (const Key key : EnumValues<Key>()) {
        if (key == Key::None || !HasTutorial(key))
            continue;
        EXPECT_TRUE(std::ranges::find(led, key) != led.end()) << EnumName(key) << " did not lead the player";
        EXPECT_TRUE(IsFinished(key)) << EnumName(key);
    }
}

} // namespace
} // namespace Testing
