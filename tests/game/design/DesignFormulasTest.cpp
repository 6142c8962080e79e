/*
 * Checks the numeric rules of the game design against known results: upgrade costs, income,
 * milestones, slot order, skip prices and rounding. A fixture parses the sample design into a
 * fresh model for each test, and the tests read definitions from it or build their own. Expected
 * values are written out as numbers, so a change to a formula or to the sample design shows up
 * here.
 */
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/FormulaService.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/TimeskipConstantsDefinition.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/game/support/SampleDesign.h"

#include <gtest/gtest.h>
#include <limits>

namespace Zavrinto::Game {
namespace {

using Engine::TimeSpan;
using Modules::IdleNumber;

class DesignFormulas : public testing::Test {
protected:
    std::unique_ptr<GameDefinitionModel> model =
        ParseGameDesign(Testing::SampleDesign(), [](const std::string& error) { ADD_FAILURE() << error; });
    FormulaService formulas;
};

TEST_F(DesignFormulas, BuildingsCostMoreAndEarnMoreAtEachLevel)
{
    const auto& stall = *model->Get<BuildingDefinition>("building.res_food_01");
    // Income fits 2 per level times a factor that grows at milestones: level 2 gives 4, level 3
    // gives 6 × 2 = 12, level 5 gives 10 × 4 = 40.
    const struct {
        int Level, Cost, PerCycle, CurrentMilestone, NextMilestone;
    } rows[] = {
        {1, 10, 2, 0, 3},   {2, 9, 4, 0, 3},         {3, 13, 12, 3, 5},
        {5, 37, 40, 5, 10}, {10, 1029, 240, 10, 10}, {12, 4101, 288, 10, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Level);
        const auto* current = stall.GetCurrentMilestone(row.Level);
        EXPECT_EQ(stall.GetUpgradeCostForLevel(row.Level).GetLong(), row.Cost);
        EXPECT_EQ(stall.GetProductionPerCycle(row.Level).GetLong(), row.PerCycle);
        // Below the first milestone the current one is null, which the table writes as 0.
        EXPECT_EQ(current ? current->Level : 0, row.CurrentMilestone);
        // From the last milestone on, the next one stays the last, so levels 10 and 12 both expect
        // 10.
        EXPECT_EQ(stall.GetNextMilestone(row.Level)->Level, row.NextMilestone);
    }
    EXPECT_EQ(stall.GetCurrentMilestone(10)->Index, 2);
    EXPECT_EQ(stall.GetUpgradeCostForLevel(100).ToString(), "1.26AF");
}

TEST_F(DesignFormulas, ABuildingWithoutMilestonesRoundsItsFractionsUp)
{
    BuildingDefinition shed;
    shed.CostExponent = 1.1f;
    shed.CostFactor = 10;
    shed.IncomeFactor = 0.3f;
    shed.CycleDuration = TimeSpan::FromSeconds(2);

    // 10 × 1.1² is 12.1, which becomes 13; income is 0.3 × 2 levels × 2 seconds = 1.2, which
    // becomes 2.
    EXPECT_EQ(shed.GetUpgradeCostForLevel(2), IdleNumber(13));
    EXPECT_EQ(shed.GetProductionPerCycle(2), IdleNumber(2));
    EXPECT_EQ(shed.GetNextMilestone(1), nullptr);
}

TEST_F(DesignFormulas, SlotsFollowTheirNamesNotTheirNumbers)
{
    using namespace BuildingSlotEnumExtensions;
    EXPECT_TRUE(IsGreaterThan(BUILDING_SLOT_2, BUILDING_SLOT_1));
    EXPECT_EQ(Next(BUILDING_SLOT_9), PROTO_DEFAULT_BUILDINGSLOTENUM);
    EXPECT_EQ(Next(PROTO_DEFAULT_BUILDINGSLOTENUM), BUILDING_SLOT_1);
    EXPECT_EQ(Previous(BUILDING_SLOT_1), PROTO_DEFAULT_BUILDINGSLOTENUM);
    EXPECT_EQ(Previous(BuildingSlotEnum{7}), PROTO_DEFAULT_BUILDINGSLOTENUM);
    // The two conversions are not inverses: a round trip lands one slot further on.
    EXPECT_EQ(FromInt(ToInt(BUILDING_SLOT_3)), BUILDING_SLOT_4);
    EXPECT_THROW(FromInt(-1), std::out_of_range);
}

TEST_F(DesignFormulas, PricesTimeSkips)
{
    // A copy, so the ranges can be changed below without touching the model.
    auto constants = *model->Get<TimeskipConstantsDefinition>("timeskip.default");
    const auto cost = [&](double seconds) { return formulas.TimeskipCost(TimeSpan::FromSeconds(seconds), constants); };
    EXPECT_EQ(cost(30), -23);
    EXPECT_EQ(cost(600), -250);
    EXPECT_EQ(cost(3600), -4000);

    constants.Ranges[1].StartTime = TimeSpan::Zero();
    EXPECT_EQ(cost(30), -23) << "a range whose power has no real value adds nothing";
    // Huge prices stop at the negated int maximum instead of overflowing.
    for (const double exponent : {9.0, 900.0}) {
        constants.Ranges[1].Exponent = exponent;
        EXPECT_EQ(cost(3600), -std::numeric_limits<int>::max());
    }
}

TEST_F(DesignFormulas, RoundsPricesToRoundNumbers)
{
    // Ties go to the even step: 18.5 gives 18 and 19.5 gives 20. The step grows with the value, so
    // 1234 rounds by tens to 1230, while 2250 is 22.5 hundreds and gives 2200. A small positive
    // price such as 0.3 still costs 1.
    const std::pair<double, int> cases[] = {{0, 0},       {0.3, 1},       {18.5, 18},      {19.5, 20},
                                            {125, 125},   {199.9, 200},   {1234, 1230},    {2250, 2200},
                                            {2350, 2400}, {19999, 20000}, {123456, 123000}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(formulas.SmartRounding(value), rounded) << value;
}

} // namespace
} // namespace Zavrinto::Game
