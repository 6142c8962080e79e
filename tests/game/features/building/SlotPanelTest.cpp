/*
 * Drives a building slot panel and reads back what its calls leave behind in the scene. A
 * recording subclass logs the hooks that the base runs and counts the messages it hears, and the
 * fixture wires it to a container and a canvas group. The tests show and hide the panel, feed it
 * fields of view and start overlapping fades, advancing frames and time themselves through Step
 * and RunFor.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/quarter/QuarterVO.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/message_hub/IMessage.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

struct Poke : Core::IMessage {};

/// A slot panel that writes down what the base asks of it.
class RecordingPanel final : public BuildingBasePresenter {
public:
    using BuildingBasePresenter::IsMatchingQuarterAndSlot;

    std::vector<std::string> hooks;
    int pokes = 0;

protected:
    void OnShow() override { hooks.emplace_back("OnShow"); }
    void Subscribe() override
    {
        hooks.emplace_back("Subscribe");
        messageHubService->Subscribe(this, &RecordingPanel::OnPoke);
    }
    void UpdateView() override { hooks.emplace_back("UpdateView"); }

private:
    void OnPoke(const Poke&) { ++pokes; }
};

class SlotPanelTest : public CoreTest {
protected:
    // The fade of 0.5 s is what the fade test counts on: its wait of 0.2 s ends in the middle of a
    // fade, and its wait of 0.6 s ends past it.
    SlotPanelTest()
    {
        SceneObject& root = SceneObject::Create("Panel");
        panel = &root.AddComponent<RecordingPanel>();
        panel->container = &root.CreateChild("Container");
        panel->canvasGroup = &root.AddComponent<CanvasGroup>();
        panel->fadeDuration = 0.5f;
        first.DefinitionId = "quarter.first";
        second.DefinitionId = "quarter.second";
        slot.BuildingSlot = BuildingSlotEnumExtensions::FromInt(2);
    }

    // Empties the log while reading it, so the next check sees only the hooks that ran since.
    std::vector<std::string> TakeHooks() { return std::exchange(panel->hooks, {}); }

    RecordingPanel* panel = nullptr;
    QuarterDefinition first;
    QuarterDefinition second;
    BuildingSlotDefinition slot;
};

TEST_F(SlotPanelTest, AShownPanelRunsItsHooksInOrderAndHearsEachMessageOnce)
{
    const auto quarter = std::make_shared<QuarterVO>(first);
    EXPECT_FALSE(panel->IsMatchingQuarterAndSlot(quarter, slot.BuildingSlot));
    panel->Show(quarter, &slot, nullptr);
    // A second Show without a Hide between runs Subscribe again, so the earlier subscription must
    // not survive beside the new one, or the single Poke below would count twice.
    panel->Show(quarter, &slot, nullptr);
    EXPECT_EQ(TakeHooks(),
              (std::vector<std::string>{"OnShow", "Subscribe", "UpdateView", "OnShow", "Subscribe", "UpdateView"}));
    EXPECT_TRUE(panel->IsViewVisible());
    Hub().Publish(Poke{});
    EXPECT_EQ(panel->pokes, 1);

    // Hidden, it keeps its binding but hears nothing.
    panel->Hide();
    Hub().Publish(Poke{});
    EXPECT_EQ(panel->pokes, 1);
    EXPECT_FALSE(panel->IsViewVisible());
    // The binding is compared by definition and not by object, so a fresh QuarterVO of the first
    // definition still matches.
    EXPECT_TRUE(panel->IsMatchingQuarterAndSlot(std::make_shared<QuarterVO>(first), slot.BuildingSlot));
    EXPECT_FALSE(panel->IsMatchingQuarterAndSlot(std::make_shared<QuarterVO>(second), slot.BuildingSlot));
    EXPECT_FALSE(panel->IsMatchingQuarterAndSlot(quarter, BuildingSlotEnumExtensions::FromInt(3)));

    // Shown without a slot, it hides, stops listening and runs no hook.
    panel->Show(quarter, &slot, nullptr);
    TakeHooks();
    panel->Show(quarter, nullptr, nullptr);
    Hub().Publish(Poke{});
    EXPECT_EQ(panel->pokes, 1);
    EXPECT_TRUE(TakeHooks().empty());
    EXPECT_FALSE(panel->IsViewVisible());
    EXPECT_FALSE(panel->IsMatchingQuarterAndSlot(quarter, slot.BuildingSlot));
}

TEST_F(SlotPanelTest, TheScaleFollowsTheZoomWithinItsFactorsAndIsAppliedOnceInTheLateFrame)
{
    // Thresholds 20 (close) and 100 (far); factors 0.5 (far) to 1.5 (close).
    const auto scaleAt = [&](float fieldOfView) {
        panel->UpdateScaling(fieldOfView, 20, 100, 0.5f, 1.5f);
        Step();
        return panel->container->LocalScale().x;
    };
    // Between the thresholds the scale is linear: 60 is halfway from far to close, so 0.5 + 0.5 *
    // 1.0 = 1.0, and 80 is a quarter of the way, so 0.5 + 0.25 * 1.0 = 0.75. Beyond them it is
    // clamped, as 1000 and 5 show.
    for (const auto& [fieldOfView, scale] :
         {std::pair{100.0f, 0.5f}, {1000.0f, 0.5f}, {20.0f, 1.5f}, {5.0f, 1.5f}, {60.0f, 1.0f}, {80.0f, 0.75f}})
        EXPECT_FLOAT_EQ(scaleAt(fieldOfView), scale) << "at " << fieldOfView;

    // The same zoom again leaves the scale alone, whatever happened to it meanwhile.
    panel->container->SetLocalScale(Vector3(2));
    EXPECT_FLOAT_EQ(scaleAt(80), 2);
}

TEST_F(SlotPanelTest, AFadeStartedDuringAnotherEndsTheFirstAtOnce)
{
    // Each callback adds a different power of ten, so the total tells which ones ran and how
    // often: 1, then 11, then 111.
    int ended = 0;
    panel->SetVisibility(true, true, {this, [&] { ++ended; }});
    EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 0);
    RunFor(0.2);
    EXPECT_GT(panel->canvasGroup->Alpha(), 0);
    EXPECT_LT(panel->canvasGroup->Alpha(), 1);

    panel->Fade(0, {this, [&] { ended += 10; }});
    EXPECT_EQ(ended, 1);
    RunFor(0.6);
    EXPECT_EQ(ended, 11);
    EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 0);

    // Without animation the alpha is 1 and the callback has run before the call returns.
    panel->SetVisibility(true, false, {this, [&] { ended += 100; }});
    EXPECT_EQ(ended, 111);
    EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 1);
}

TEST_F(SlotPanelTest, WithoutACanvasGroupTheVisibilityIsLeftAndTheCallbackNotRun)
{
    panel->canvasGroup = nullptr;
    bool ended = false;
    panel->SetVisibility(false, false, {this, [&] { ended = true; }});
    EXPECT_FALSE(ended);
    EXPECT_TRUE(TakeError("missing CanvasGroup"));
}

} // namespace

} // namespace Testing
