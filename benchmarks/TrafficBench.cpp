/*
 * Measures a traffic simulation frame with few and with many cars on the same grid of streets. The
 * streets become road pieces in a scene, and each run builds its own controller on them, fills it
 * with cars and lets them drive before timing. Besides the two absolute times, it checks how the
 * cost scales and that a settled frame does not allocate.
 */
#include "benchmarks/Budget.h"
#include "content/world/Traffic.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/world/traffic/RoadGraph.h"
#include "game/world/traffic/TrafficSimulationController.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace Zavrinto;

constexpr double BudgetMilliseconds = 0.2;
// Ten times the cars may cost up to 15 times as much. The same factor sets the larger run's own
// limit: 15 times 0.2 ms is 3 ms.
constexpr double ScalingBudget = 15;
constexpr int FewCars = 200;
constexpr int ManyCars = 2000;
constexpr float FrameSeconds = 1.0f / 60;

/// A grid of streets wide enough for the most cars, with crossings at every corner and no way out.
std::vector<Content::Street> GridOfStreets()
{
    constexpr int Blocks = 20;
    constexpr float Pitch = 40;
    std::vector<Content::Street> streets;
    // The outer loop includes the last index so that the far edges get streets too: 21 lines of 20
    // blocks in two directions make 840 streets over 800 by 800.
    for (int i = 0; i <= Blocks; ++i) {
        for (int j = 0; j < Blocks; ++j) {
            const float a = static_cast<float>(i) * Pitch;
            const float b = static_cast<float>(j) * Pitch;
            streets.push_back({{a, b}, {a, b + Pitch}});
            streets.push_back({{b, a}, {b + Pitch, a}});
        }
    }
    return streets;
}

/// The milliseconds of one simulation frame with this many cars, once they have spread out.
double MillisecondsPerStep(const std::vector<const Game::RoadPiece*>& pieces, int cars)
{
    constexpr int FramesToSettle = 600;
    Game::TrafficSimulationController traffic(pieces);
    // A spawn may find no room, so there are up to 50 attempts per car, or 10,000 for 200 cars,
    // and the loop cannot run forever on a full grid. Every seventh attempt, from the first, uses
    // 8.6 instead of 5.6.
    for (int attempt = 0; attempt < 50 * cars && traffic.ActiveVehiclesAmount() < cars; ++attempt)
        traffic.SpawnVehicleInAnySegment(attempt % 7 == 0 ? 8.6f : 5.6f, 6);
    if (traffic.ActiveVehiclesAmount() < cars)
        fmt::print("only {} of {} cars found room\n", traffic.ActiveVehiclesAmount(), cars);
    // 600 frames of a sixtieth of a second give the cars ten simulated seconds to spread out.
    for (int frame = 0; frame < FramesToSettle; ++frame)
        traffic.Update(FrameSeconds);

    const double milliseconds = Bench::NanosecondsPerCall([&] { traffic.Update(FrameSeconds); }) / 1e6;
    // Sixty frames are counted and averaged, so even one allocation among them shows as 0.017 and
    // misses the budget of zero.
    const std::size_t allocations = Bench::CountAllocations([&] {
        for (int frame = 0; frame < 60; ++frame)
            traffic.Update(FrameSeconds);
    });
    Bench::AtMost(fmt::format("traffic, allocations per step with {} cars", cars),
                  static_cast<double>(allocations) / 60, 0, "");
    return milliseconds;
}

} // namespace

KESTRO_BENCHMARK(TrafficStep)
{
    const Runtime runtime({.PersistentDataPath = std::filesystem::temp_directory_path()});
    SceneObject& town = SceneObject::Create("Town");
    Content::Traffic::AddRoadPieces(town, GridOfStreets());
    const std::vector<Game::RoadPiece*> found = town.GetComponentsInChildren<Game::RoadPiece>(Inactive::Include);
    // A vector of pointers does not convert to a vector of pointers to const, so the elements are
    // copied over.
    const std::vector<const Game::RoadPiece*> pieces(found.begin(), found.end());

    const double few = MillisecondsPerStep(pieces, FewCars);
    Bench::AtMost(fmt::format("traffic step, {} cars", FewCars), few, BudgetMilliseconds, "ms");
    const double many = MillisecondsPerStep(pieces, ManyCars);
    Bench::AtMost(fmt::format("traffic step, {} cars", ManyCars), many, ScalingBudget * BudgetMilliseconds, "ms");
    Bench::AtMost(fmt::format("traffic step, {} cars over {} cars", ManyCars, FewCars), many / few, ScalingBudget, "x");
}
