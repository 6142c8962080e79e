/*
 * Selects the buffs that answer a query and applies their impacts to a value. GetBuffImpactsSorted
 * filters and sorts, and each ApplyBuff overload runs the same Apply template with a calculation
 * that converts the value around every step. Apply relies on the sorting: ToSteps merges only
 * neighbouring impacts, so unsorted input can give more steps and a different result.
 */
#include "game/features/buffs/BuffCalculation.h"

#include "engine/core/EnumNames.h"
#include "engine/math/Numbers.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/wire/WireEnum.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

// Boost.Describe knows only the members listed here, so a new calculation has to be added to this
// list too.
BOOST_DESCRIBE_ENUM(BuffCalculationEnum, ADD, MULTIPLY, MULTIPLY_INDIVIDUALLY, DIVIDE_INDIVIDUALLY, UNKOWN)

namespace {

using Engine::TimeSpan;
using Modules::IdleNumber;

// Each calculation says what a value is worked on as, and how the result of a step becomes a value again.
template <class T>
struct PlainCalculation {
    // Values pass through unchanged, so Open and Close add no rounding of their own.
    static T Open(T value) { return value; }
    static T Close(T result) { return result; }
};
using DoubleCalculation = PlainCalculation<double>;
using IdleNumberCalculation = PlainCalculation<IdleNumber>;

// Works in double, so values beyond 2^53 can lose their last digits. A value of 5 times 0.5 is
// 2.5, which closes as 2.
struct LongCalculation {
    static double Open(std::int64_t value) { return static_cast<double>(value); }
    static std::int64_t Close(double result) { return Engine::SaturatingCast<std::int64_t>(std::nearbyint(result)); }
};

struct TimeSpanCalculation {
    static double Open(TimeSpan value) { return value.TotalSeconds(); }
    static TimeSpan Close(double seconds)
    {
        // NaN is tested first because it fails every comparison and would slip past the range
        // check below.
        if (std::isnan(seconds))
            throw std::invalid_argument("A buffed time span is not a number.");
        if (std::abs(seconds) > TimeSpan::MaxValue().TotalSeconds())
            throw std::overflow_error("A buffed time span is too long.");
        return TimeSpan::FromSeconds(seconds);
    }
};

/// Impacts of one order and calculation, folded into one modifier.
struct Step {
    BuffCalculationEnum Calculation;
    int Order;
    double Modifier;
};

bool IsSummed(BuffCalculationEnum calculation)
{
    return calculation == BuffCalculationEnum::ADD || calculation == BuffCalculationEnum::MULTIPLY;
}

// Two MULTIPLY impacts of 1.5 and 2 add up to one factor of 3.5, while as MULTIPLY_INDIVIDUALLY
// they give 3. For the individual kinds a value of zero is skipped, so it neither wipes out the
// product nor becomes a divisor. A MULTIPLY step that sums to zero does turn the value into zero.
void Fold(Step& step, double value)
{
    if (IsSummed(step.Calculation))
        step.Modifier += value;
    else if (step.Calculation == BuffCalculationEnum::UNKOWN)
        Core::CoreLogger::Error(LoggerGame::Game_Error, Engine::Format("Unrecognized calculation type: {0}",
                                                                       Engine::EnumName(step.Calculation)));
    else if (!(std::abs(value) < std::numeric_limits<float>::denorm_min()))
        step.Modifier *= value;
}

std::vector<Step> ToSteps(std::span<const BuffImpactVO> impacts)
{
    std::vector<Step> steps;
    for (const BuffImpactVO& impact : impacts) {
        // The first impact sets the type. A foreign one ends the loop, so it and all that follow
        // are dropped, while the steps built so far still apply.
        if (impact.Type != impacts.front().Type) {
            Core::CoreLogger::Error(LoggerGame::Game_Error,
                                    "Unexpected buff types: " + Wire::MemberName(impacts.front().Type) + " | " +
                                        Wire::MemberName(impact.Type));
            break;
        }
        // A change of order or calculation opens a new step. Sums start at 0, also for MULTIPLY,
        // so its values are whole factors: a single 1.5 means times 1.5, not plus 150 percent.
        if (steps.empty() || steps.back().Calculation != impact.Calculation || steps.back().Order != impact.Order)
            steps.push_back({impact.Calculation, impact.Order, IsSummed(impact.Calculation) ? 0.0 : 1.0});
        Fold(steps.back(), impact.Value);
    }
    return steps;
}

// Each step works on the closed result of the one before. A value of 10 with ADD 5 at order 1 and
// MULTIPLY 2 at order 2 becomes 15 and then 30. Without impacts the value comes back unchanged.
template <class Calculation, class T>
T Apply(std::span<const BuffImpactVO> impacts, T value)
{
    for (const Step& step : ToSteps(impacts)) {
        const auto open = Calculation::Open(value);
        switch (step.Calculation) {
        case BuffCalculationEnum::ADD: value = Calculation::Close(open + step.Modifier); break;
        case BuffCalculationEnum::MULTIPLY:
        case BuffCalculationEnum::MULTIPLY_INDIVIDUALLY: value = Calculation::Close(open * step.Modifier); break;
        case BuffCalculationEnum::DIVIDE_INDIVIDUALLY: value = Calculation::Close(open / step.Modifier); break;
        // Logged only, so the value goes on to the next step as it was.
        case BuffCalculationEnum::UNKOWN:
            Core::CoreLogger::Error(LoggerGame::Game_Error,
                                    "Unknown calculation type: " + Engine::EnumName(step.Calculation));
        }
    }
    return value;
}

/// Every one of the target's sets must hold one of the query's definitions.
bool MeetsTarget(const BuffTargetVO& target, const BuffQuery& query)
{
    // The sets are read only once the target is known not to apply to everything. A null set fails
    // the whole target, and so does any set when the query names no definitions.
    return target.AppliesToEverything() || std::ranges::all_of(*target.DefinitionSets, [&](const DefinitionSet* set) {
               return set && std::ranges::any_of(query.Definitions, [&](const GameDefinition* definition) {
                          return set->Contains(*definition);
                      });
           });
}

} // namespace

std::vector<BuffImpactVO> BuffCalculation::GetBuffImpactsSorted(std::span<const BuffVO> buffs, const BuffQuery& query,
                                                                int loggedInPlayerId, Engine::DateTime now)
{
    // The query may hold a placeholder for the logged-in player, which must become the real id
    // before targets are compared.
    const int playerId = query.PlayerId == BuffQuery::LoggedInPlayer ? loggedInPlayerId : query.PlayerId;
    const Engine::DateTime time = query.Time().value_or(now);
    std::vector<BuffImpactVO> impacts;
    for (const BuffVO& buff : buffs) {
        if (buff.Impact.Type == query.Type && buff.Target.PlayerId == playerId && buff.IsActiveAt(time) &&
            MeetsTarget(buff.Target, query))
            impacts.push_back(buff.Impact);
    }
    // Order decides first, then the calculation's enum value, which brings together the impacts
    // that ToSteps merges. The sort is stable, so ties keep the sequence of the buffs.
    std::ranges::stable_sort(impacts, {},
                             [](const BuffImpactVO& impact) { return std::pair(impact.Order, impact.Calculation); });
    return impacts;
}

double BuffCalculation::ApplyBuff(std::span<const BuffImpactVO> impacts, double value)
{
    return Apply<DoubleCalculation>(impacts, value);
}

std::int64_t BuffCalculation::ApplyBuff(std::span<const BuffImpactVO> impacts, std::int64_t value)
{
    return Apply<LongCalculation>(impacts, value);
}

TimeSpan BuffCalculation::ApplyBuff(std::span<const BuffImpactVO> impacts, TimeSpan value)
{
    return Apply<TimeSpanCalculation>(impacts, value);
}

IdleNumber BuffCalculation::ApplyBuff(std::span<const BuffImpactVO> impacts, IdleNumber value)
{
    return Apply<IdleNumberCalculation>(impacts, value);
}

} // namespace Zavrinto::Game
