#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "game/world/camera/CityCameraMessages.h"
#include "game/world/camera/CityQuickJumpService.h"
#include "modules/camera/CameraMessages.h"
#include "tests/zavcore/support/CoreTest.h"
#include <set>

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;
using Zavrinto::Modules::CameraMessages;

namespace {

/// A city map on which only the quarters named here are drawn.
class DrawnQuarters final : public IQuarterViewDataProvider {
public:
    bool HasBuildingSlot(const QuarterVO&, BuildingSlotEnum) const override { return false; }
    Vector3 GetBuildingSlotPosition(const QuarterDefinition&, BuildingSlotEnum,
                                    CityGroupCell::Orientation) const override
    {
        return Vector3(0);
    }
    Vector3 GetQuarterCenterPosition(const QuarterDefinition&) const override { return Vector3(0); }
    // Quarters are compared by address, so a test has to put the very objects into Drawn that it
    // later sends on a tour.
    bool HasQuarterViewData(const QuarterDefinition& quarter) const override { return Drawn.contains(&quarter); }
    const CityGroupViewConfiguration* GetQuarterViewConfiguration(const QuarterDefinition&) const override
    {
        return nullptr;
    }
    BuildingView* GetBuildingView(const QuarterDefinition&, BuildingSlotEnum) const override { return nullptr; }

    std::set<const QuarterDefinition*> Drawn;
};

class QuickJumpsTest : public CoreTest {
protected:
    QuickJumpsTest() : jumps(Hub(), map, Coroutines())
    {
        jumps.Initialize();
        // Each request is noted in order: true blocks the input, false frees it. A complete tour
        // leaves exactly one of each.
        Hub().Subscribe<ShowInteractionBlockerMessage>(
            this, [this](const ShowInteractionBlockerMessage& message) { blocks.push_back(message.Show); });
    }
    // Disposing comes first, while the map and the service itself still exist.
    ~QuickJumpsTest() override { jumps.Dispose(); }

    void Tour(std::vector<const QuarterDefinition*> quarters)
    {
        Hub().Publish(CityQuickJumpMessages::ShowQuartersSequenceMessage{.Quarters = std::move(quarters)});
    }

    // The map stands before the service because members are built in this order and destroyed in
    // reverse, and the service is constructed with it.
    DrawnQuarters map;
    CityQuickJumpService jumps;
    std::vector<bool> blocks;
    QuarterDefinition harbour;
    QuarterDefinition market;
};

TEST_F(QuickJumpsTest, ATourOfQuartersThatAreNotDrawnBlocksAndFreesTheInputAtOnce)
{
    const auto& centred = Record<QuarterCameraMessages::CenterQuarterMessage>();
    // Neither quarter is in Drawn, so both are skipped without a camera move. The blocker must
    // still be released, or the player would be locked out.
    Tour({&harbour, &market});
    Step();
    EXPECT_EQ(blocks, (std::vector{true, false}));
    EXPECT_TRUE(centred.empty());
}

TEST_F(QuickJumpsTest, ATourWaitsAtEachQuarterForTheCameraAndIgnoresASecondRequest)
{
    map.Drawn = {&harbour, &market};
    const auto& centred = Record<QuarterCameraMessages::CenterQuarterMessage>();
    Tour({&harbour, &market});
    // This request arrives during the first tour and is dropped, not queued: the tour below ends
    // after harbour and market.
    Tour({&market});
    // Three frames pass without an arrival, and the tour still stands at its first quarter.
    Step(3);
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0].QuarterDefinition, &harbour);
    EXPECT_FALSE(centred[0].Instant);

    Hub().Publish(CameraMessages::CameraReachedTarget{});
    Step();
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(centred[1].QuarterDefinition, &market);
    // Input stays blocked between two quarters; it is freed only after the last arrival.
    EXPECT_EQ(blocks, std::vector{true});

    Hub().Publish(CameraMessages::CameraReachedTarget{});
    Step();
    EXPECT_EQ(blocks, (std::vector{true, false}));

    // Once it has ended, a new tour is taken.
    Tour({&market});
    Step();
    EXPECT_EQ(centred.size(), 3u);
}

} // namespace

} // namespace Testing
