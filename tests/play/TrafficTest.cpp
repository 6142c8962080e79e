/*
 * Checks that cars drive on the streets of the first quarter and that the quality setting governs
 * them. Positions are compared with the street network that the town plan yields, then again two
 * seconds later to see movement. Finally the traffic setting is lowered and raised while the game
 * runs.
 */
#include "content/meshes/Scenery.h"
#include "content/world/QuarterStage.h"
#include "content/world/TownPlan.h"
#include "engine/scene/SceneManager.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "game/world/traffic/QuarterTrafficPresenter.h"
#include "game/world/traffic/TrafficSimulationController.h"
#include "game/world/traffic/VehicleView.h"
#include "tests/play/support/PlayTest.h"

#include <map>

namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

/// How far a point on the ground is from the middle of the nearest street.
float DistanceToStreet(Vector3 point, const std::vector<Content::Street>& streets)
{
    float nearest = std::numeric_limits<float>::max();
    // Only the ground plane counts; height is dropped.
    const Vector2 place(point.x, point.z);
    for (const Content::Street& street : streets) {
        const Vector2 along = street.To - street.From;
        // The nearest point on the street as a share of its length, held between its ends. For a
        // street from (0, 0) to (10, 0) and the place (12, 3), 120 / 100 is cut to 1, so the
        // distance is taken to (10, 0), about 3.6. A street needs a length above zero.
        const float t = std::clamp(glm::dot(place - street.From, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(place, street.From + along * t));
    }
    return nearest;
}

class TrafficTest : public Testing::PlayTest {
protected:
    std::vector<VehicleView*> Vehicles() const { return SceneManager::Instance().FindObjectsOfType<VehicleView>(); }
};

TEST_F(TrafficTest, CarsDriveTheStreetsOfTheFirstQuarterUnlessTheQualityIsLow)
{
    Start();
    WaitForQuarter();
    RunFor(8);
    Screenshot("traffic-quarter");

    const std::vector<Content::Street> streets =
        Content::QuarterStage::Of(Content::TownPlan::Quarters().front().Size).StreetNetwork();
    std::map<const VehicleView*, Vector3> seen;
    ASSERT_GE(Vehicles().size(), 3u);
    for (const VehicleView* vehicle : Vehicles()) {
        EXPECT_LT(DistanceToStreet(vehicle->Object().Position(), streets), Content::Scenery::RoadWidth / 2)
            << vehicle->Object().Name();
        seen[vehicle] = vehicle->Object().Position();
    }
    RunFor(2);
    int moved = 0;
    for (const VehicleView* vehicle : Vehicles()) {
        const auto before = seen.find(vehicle);
        // Only cars present at both moments count, so one that has appeared since is not taken for
        // a moving one. The pointers serve as keys and are not followed.
        moved += before != seen.end() && glm::distance(before->second, vehicle->Object().Position()) > 1 ? 1 : 0;
    }
    EXPECT_GT(moved, 0);

    auto& settings = Get<IGraphicSettingsService>();
    settings.SetGraphicSetting(QualitySettingType::TrafficSimulation, QualitySettingValue::Low);
    RunFor(0.5);
    EXPECT_TRUE(Vehicles().empty());
    // Low takes down the simulation itself, not just its cars. Mid must bring both back without a
    // restart.
    EXPECT_EQ(Get<QuarterTrafficPresenter>().Controller(), nullptr);
    settings.SetGraphicSetting(QualitySettingType::TrafficSimulation, QualitySettingValue::Mid);
    RunFor(2);
    EXPECT_FALSE(Vehicles().empty());
}

} // namespace
