/*
 * Tutorial steps are run here as coroutines, to check when each one ends and what it leaves
 * behind. The fixture registers bare templates, binds input restriction and the catalogue, and
 * only then starts the UI. A test creates a step as a component, fills in its public fields and
 * passes its Perform coroutine to the coroutine service. The returned handle shows whether the
 * step is still waiting while frames, hub messages and scene changes move it on.
 */
#include "game/assets/TutorialCatalogue.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/ui/tutorial/steps/CameraSteps.h"
#include "game/ui/tutorial/steps/InterfaceSteps.h"
#include "game/ui/tutorial/steps/WaitSteps.h"
#include "tests/game/support/UiTest.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;

class TutorialStepsTest : public UiTest {
protected:
    TutorialStepsTest()
    {
        // Both templates get nothing but a presenter, so the steps can load them without any
        // authored layout.
        const auto bare = [](SceneObject& root) { root.AddComponent<Zavrinto::Core::UiPresenter>(); };
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TutorialInputBlocker, bare);
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TutorialPanel, bare);
        Context().Install<InputRestrictionInstaller>();
        Context().Bind<TutorialCatalogue>();
        StartUi();
    }

    template <class Step>
    Step& Create()
    {
        return SceneObject::Create("Step").AddComponent<Step>();
    }
    RoutineHandle Run(TutorialStep& step)
    {
        return Context().Resolve<Zavrinto::Core::ICoroutineService>().StartCoroutine(step.Perform());
    }
    // The cache is refreshed before asking, so the answer takes in whitelist changes and objects
    // created since the last call.
    bool IsAllowed(SceneObject& element)
    {
        Context().Resolve<IInputRestrictionService>().UpdateCache();
        return Context().Resolve<IInputRestrictionDataProvider>().IsElementInteractable(&element);
    }
};

} // namespace

TEST_F(TutorialStepsTest, WaitingForAnElementToHideNeedsToHaveSeenItShown)
{
    SceneObject& badge = SceneObject::Create("Badge");
    // Hidden from the start, the badge cannot be found by the step, and that alone does not count
    // as having been hidden. The step has to see it shown first, so only the second
    // SetActive(false) ends the run.
    badge.SetActive(false);
    auto& step = Create<WaitForElementVisibleStep>();
    step.elementId = {.Name = "Badge"};
    step.shouldBeVisible = false;
    const RoutineHandle run = Run(step);
    Step(3);
    EXPECT_TRUE(run.IsRunning()) << "an inactive element is not found";

    badge.SetActive(true);
    Step(3);
    EXPECT_TRUE(run.IsRunning());
    badge.SetActive(false);
    Step(2);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(TutorialStepsTest, WhitelistStepsAdmitByObjectOrLaterByPathAndRemoveBoth)
{
    SceneObject& shop = SceneObject::Create("Shop");
    auto& add = Create<AddRemoveElementsToWhitelistStep>();
    // Shop exists already and is named directly. Menu/Later has no object until after the step has
    // run, so its entry has to be kept as a path.
    add.elementIds = {{.Name = "Shop"}, {.Name = "Menu/Later", .IsPath = true}};
    Run(add);
    EXPECT_TRUE(IsAllowed(shop));
    SceneObject& later = SceneObject::Create("Menu").CreateChild("Later");
    EXPECT_TRUE(IsAllowed(later)) << "a path admits what appears under it afterwards";

    auto& remove = Create<AddRemoveElementsToWhitelistStep>();
    // The same ids are used for removal, so both the entry by name and the entry by path are
    // withdrawn.
    remove.elementIds = add.elementIds;
    remove.action = AddRemoveElementsToWhitelistStep::ActionType::Remove;
    Run(remove);
    EXPECT_FALSE(IsAllowed(shop));
    EXPECT_FALSE(IsAllowed(later));
}

TEST_F(TutorialStepsTest, APanelStepEndsOnceOpenOrOnceTheTextHasBeenReadAfterwards)
{
    auto& shown = Create<ShowTutorialPanelStep>();
    shown.data.ShowText = true;
    const RoutineHandle quick = Run(shown);
    // WaitForClick is not set here, so loading the panel is all that the step waits for.
    FinishLoading();
    EXPECT_FALSE(quick.IsRunning());
    EXPECT_NE(SceneManager::Instance().Find("TutorialPanel(Clone)"), nullptr) << "the panel stays";

    auto& read = Create<ShowTutorialPanelStep>();
    read.data.ShowText = true;
    read.data.WaitForClick = true;
    // Published before the step runs, so it must not end the wait. Only the same message sent
    // after the panel is open does.
    Hub().Publish(TutorialMessages::WaitForClickMessage{});
    const RoutineHandle waiting = Run(read);
    FinishLoading();
    EXPECT_TRUE(waiting.IsRunning()) << "an earlier reading does not count";
    Hub().Publish(TutorialMessages::WaitForClickMessage{});
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(TutorialStepsTest, AZoomStepOnlyWaitsItsTwoDurations)
{
    auto& step = Create<CameraZoomStep>();
    step.zoomLevel = 3;
    step.waitDuration = 1;
    step.transitionFromDuration = 0.5f;
    const RoutineHandle run = Run(step);
    // The two durations add up to 1 + 0.5 = 1.5 seconds. The step still runs at 1.4 and has ended
    // at 1.6; the zoom level of 3 adds no time.
    RunFor(1.4);
    EXPECT_TRUE(run.IsRunning());
    RunFor(0.2);
    EXPECT_FALSE(run.IsRunning());
}

} // namespace Testing
