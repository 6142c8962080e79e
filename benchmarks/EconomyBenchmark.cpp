/*
 * Measures production in a quarter with nine buildings and 50 buffs, using a test fixture as the
 * game. One figure is the cost of a simulation step whose clock moves on with each call. The other
 * compares the cost of calculating a long absence with that of a short one.
 */
#include "benchmarks/Budget.h"
#include "game/features/buffs/BuffFactory.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/production/IQuarterProductionService.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/game/support/EconomyTest.h"

#include <benchmark/benchmark.h>

using namespace Zavrinto::Game;
using Engine::TimeSpan;

namespace {

/// Nine automated buildings under 50 buffs.
struct BusyQuarter final : Testing::EconomyTest {
    BusyQuarter()
    {
        StartEconomy();
        for (int i = 0; i < 9; ++i) {
            // All nine buildings reuse the definition and slot of slot 1, at level or count 20, so
            // they are equally costly to simulate.
            Quarter->AddBuilding(std::make_shared<BuildingVO>(*Slot(1)->BuildingDefinition, 20, Slot(1)->BuildingSlot));
            Quarter->Buildings.back()->Production = {Now(), true};
        }
        for (int i = 0; i < 50; ++i) {
            const BuffImpactVO impact{INCOME_AMOUNT, BuffCalculationEnum::MULTIPLY_INDIVIDUALLY, 1.5, i};
            const BuffSourceVO source = BuffFactory::CreateBuffSourceForCheat(std::to_string(i));
            Get<IBuffService>().UpdateBuffs({{impact, source, {Testing::LoggedInPortal::AccountId}}});
        }
    }

    // The fixture is constructed directly instead of being run as a test, but the override is
    // needed to make it a concrete type.
    void TestBody() override {}
};

} // namespace

KESTRO_BENCHMARK(Economy)
{
    BusyQuarter game;
    auto& production = game.Get<IQuarterProductionService>();

    Engine::DateTime time = game.Now();
    // Time is captured by reference and advances three seconds a call, so no step repeats the
    // moment of the one before.
    const double step =
        Bench::NanosecondsPerCall([&] { production.Produce(game.Quarter, time += TimeSpan::FromSeconds(3)); });
    Bench::AtMost("simulation step: nine automated buildings, all due, 50 buffs", step / 1000, 10, "us");

    const auto offline = [&](TimeSpan away) {
        const Engine::DateTime left = game.Now() - away;
        return Bench::NanosecondsPerCall([&] {
            // Each call starts from the same absence, whatever collection times the previous call
            // left behind.
            for (const BuildingPtr& building : game.Quarter->Buildings)
                building->Production.LastCollectTime = left;
            benchmark::DoNotOptimize(production.CalculateInactiveProductionAndRestart(*game.Quarter));
        });
    };
    // Thirty days hold 43,200 minutes, yet may cost only 1.5 times as much, so work that grows
    // with the time away would miss this budget.
    Bench::AtMost("offline earnings: 30 days against a minute",
                  offline(TimeSpan::FromDays(30)) / offline(TimeSpan::FromMinutes(1)), 1.5, "times");
}
