/*
 * Covers a loot burst whose template has no particle system: the visual is dropped with an error,
 * yet the action waiting for the loot to arrive still runs. The test swaps the template, publishes
 * one spawn message and then checks the callback, the items on screen and the pool.
 */
#include "engine/scene/SceneObject.h"
#include "game/design/DesignIds.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/loot/LootFeedbackPresenter.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Content {
namespace {

using namespace Engine;
using namespace Game;

using LootViewsTest = Testing::ViewTest;

TEST_F(LootViewsTest, ABurstWithoutParticlesIsDroppedButItsLootStillArrives)
{
    StartViews();
    Open(UiViews::LootFeedback, UiLayers::LootFeedback);
    // An empty object replaces the burst's template. It must be set before the message is
    // published, since that is when the burst is made.
    Shown<LootFeedbackPresenter>().templateCashBurstView = Template("Sparkless", [](SceneObject&) {});

    const int parked = Get<Core::UiPool>().Object().ChildCount();
    bool hasArrived = false;
    const LootFeedbackPosition burst(LootFeedbackPositionSource::World, Vector3(0), {}, CollectionType::BurstParticle);
    Get<Core::IMessageHubService>().Publish(
        SpawnLootFeedbackMessage{.LootFeedbackResource = std::make_shared<LootFeedbackRegularResourceAdapter>(
                                     DPL::ResourceDataProvider().GetResource(ResourceConstants::City)),
                                 .SpawnPosition = burst,
                                 .OnReachTargetAction = {&Shown<LootFeedbackPresenter>(), [&] { hasArrived = true; }}});
    EXPECT_TRUE(TakeError("no particle system"));
    // No frame has run since the message was published, so the arrival is reported at once when
    // there is nothing to animate.
    EXPECT_TRUE(hasArrived);

    // Neither left on screen nor parked in the pool, from which the next burst would come out as empty.
    RunFor(1);
    EXPECT_EQ(Shown<LootFeedbackPresenter>().lootFeedbackItemsRoot->ChildCount(), 0);
    EXPECT_EQ(Get<Core::UiPool>().Object().ChildCount(), parked);
}

} // namespace
} // namespace Zavrinto::Content
