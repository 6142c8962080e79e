/*
 * Checks how buffs change a base value and which buffs count at all. Buffed picks and sorts the
 * impacts that match the query, player and moment, and then applies them to a number or a time
 * span. One test is about the arithmetic, the other about the selection.
 */
#include "game/features/buffs/BuffCalculation.h"

#include "game/design/definitions/DefinitionSet.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;

using BuffMath = Testing::CoreTest;

constexpr int Player = 7;
const DateTime Noon = DateTime::FromCalendar({2030, 1, 1, 12});

BuffVO Buff(BuffCalculationEnum calculation, double value, int order = 0)
{
    return {.Impact = {INCOME_AMOUNT, calculation, value, order}, .Target = {Player}};
}

template <class T>
T Buffed(const std::vector<BuffVO>& buffs, T base, const BuffQuery& query = BuffQuery(INCOME_AMOUNT))
{
    return BuffCalculation::ApplyBuff(BuffCalculation::GetBuffImpactsSorted(buffs, query, Player, Noon), base);
}

TEST_F(BuffMath, GroupsByOrderAndThenByCalculation)
{
    constexpr auto Add = BuffCalculationEnum::ADD;
    constexpr auto Times = BuffCalculationEnum::MULTIPLY;
    constexpr auto TimesEach = BuffCalculationEnum::MULTIPLY_INDIVIDUALLY;
    constexpr auto OverEach = BuffCalculationEnum::DIVIDE_INDIVIDUALLY;
    // In the second case the sums come first: 100 + 10 + 5 = 115, the individual factors give 115
    // * 2 * 1.5 = 345, and the others are added up, so 345 * 0.75 = 258.75. Separate orders apply
    // in turn: 100 * 2 * 3 = 600, not 100 * 5. An individual factor or divisor of 0 is skipped,
    // whereas a plain factor of 0 gives 0.
    const std::pair<std::vector<BuffVO>, double> cases[] = {
        {{}, 100},
        {{Buff(TimesEach, 2), Buff(Times, 0.5), Buff(Add, 10), Buff(TimesEach, 1.5), Buff(Times, 0.25), Buff(Add, 5)},
         258.75},
        {{Buff(Add, 10, 1), Buff(TimesEach, 2, 0)}, 210},
        {{Buff(Times, 2, 0), Buff(Times, 3, 1)}, 600},
        {{Buff(Times, 0)}, 0},
        {{Buff(TimesEach, 0)}, 100},
        {{Buff(OverEach, 0), Buff(OverEach, 4)}, 25},
    };
    for (const auto& [buffs, expected] : cases)
        EXPECT_EQ(Buffed(buffs, 100.0), expected);

    // 5 * 0.5 = 2.5 rounds to 2, and 2 * 3 = 6. Rounding once at the end would turn 7.5 into 8.
    EXPECT_EQ(Buffed({Buff(Times, 0.5, 0), Buff(Times, 3, 1)}, std::int64_t(5)), 6) << "rounds to even at each step";
    // Time spans round to whole milliseconds: 2000 / 3 becomes 667.
    EXPECT_EQ(Buffed({Buff(OverEach, 3)}, TimeSpan::FromSeconds(2)), TimeSpan::FromMilliseconds(667));
    EXPECT_THROW(Buffed({Buff(Times, 1e300)}, TimeSpan::FromSeconds(2)), std::overflow_error);
    EXPECT_EQ(Buffed({Buff(BuffCalculationEnum::UNKOWN, 9)}, 100.0), 100);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(BuffMath, CountsOnlyThePlayersBuffsOfThatMomentAndTarget)
{
    GameDefinition bakery;
    bakery.DefinitionId = "bakery";
    DefinitionSet bakeries;
    bakeries.Definitions["bakery"] = &bakery;
    const DefinitionSet nothing;
    const TimeSpan tick = TimeSpan::FromTicks(1);
    using Sets = std::vector<const DefinitionSet*>;

    // Both ends of the duration are inclusive, so Noon to Noon counts while one tick off either
    // way does not. The definition must be in all the listed sets, and a null set matches nothing.
    const std::tuple<BuffTargetVO, BuffDurationVO, bool> cases[] = {
        {{Player}, {Noon, Noon}, true},        {{Player}, {Noon + tick, {}}, false},
        {{Player}, {{}, Noon - tick}, false},  {{Player + 1}, {}, false},
        {{Player, Sets{&bakeries}}, {}, true}, {{Player, Sets{&bakeries, &nothing}}, {}, false},
        {{Player, Sets{nullptr}}, {}, false},
    };
    for (const auto& [target, duration, counts] : cases) {
        // Adding 1 to a base of 0 makes the result itself show whether the buff was counted.
        const BuffVO buff{Buff(BuffCalculationEnum::ADD, 1).Impact, {}, target, duration};
        EXPECT_EQ(Buffed({buff}, 0.0, BuffQuery(INCOME_AMOUNT).Definition(bakery)), counts ? 1 : 0);
    }
}

} // namespace
} // namespace Zavrinto::Game
