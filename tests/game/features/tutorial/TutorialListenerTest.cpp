/*
 * Checks when the listener has tutorials looked for and how it keeps the list of hidden UI
 * elements. The tests publish city, loading, resource and tutorial messages on the hub, and the
 * listener answers by starting the counting runner's routine or by changing the data provider.
 * Runner and provider share one model, so a triggering flag set through the one can be read
 * through the other.
 */
#include "game/features/tutorial/TutorialListener.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/features/tutorial/TutorialDataProvider.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/features/tutorial/TutorialModel.h"
#include "game/ui/services/LoadingMessages.h"
#include "tests/game/support/UiTest.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;

/// Counts the checks, and keeps the triggering flag where the real runner keeps it.
class CountingTutorials final : public ITutorialService {
public:
    explicit CountingTutorials(TutorialModel& model) : _model(model) {}

    void UpdateTutorialStates(TutorialFinishedMap, TutorialRestorePoint) override {}
    TutorialStep* CurrentTutorialStep() const override { return nullptr; }
    int CurrentTutorialStepIndex() const override { return 0; }
    // The co_return makes this a coroutine that ends without waiting. It never gives the input
    // back, which lets the tests see that the listener itself blocked it.
    Routine TryStartOrResumeTutorialAsync() override
    {
        ++Checks;
        co_return;
    }
    void SetRestorePoint(TutorialRestorePoint) override {}
    void StartTutorial(TutorialKeys) override {}
    void StopTutorial(bool) override {}
    void StopAndFinishTutorial(bool, bool) override {}
    void SetTutorialFinished(TutorialKeys, bool) override {}
    void LoadAndStartTutorial(TutorialKeys) override {}
    void SetAllowTutorialTriggering(bool allowed) override { _model.TutorialTriggeringAllowed = allowed; }

    int Checks = 0;

private:
    TutorialModel& _model;
};

class TutorialListenerTest : public UiTest {
protected:
    TutorialListenerTest()
    {
        // A bare presenter is enough for the input blocker's view, as the tests ask the data
        // provider whether input is blocked.
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TutorialInputBlocker,
                                       [](SceneObject& root) { root.AddComponent<Zavrinto::Core::UiPresenter>(); });
        Context().Install<InputRestrictionInstaller>();
        StartUi();
        // Built only here, and so kept in an optional: it needs services that can be resolved once
        // the UI has started.
        listener.emplace(Hub(), tutorials, data, Context().Resolve<Zavrinto::Core::ICoroutineService>(),
                         Context().Resolve<IInputRestrictionService>());
        listener->Initialize();
    }
    // The listener has to let go of the hub while the runner and the data it refers to still
    // exist.
    ~TutorialListenerTest() override { listener->Dispose(); }

    bool IsInputBlocked() { return Context().Resolve<IInputRestrictionDataProvider>().IsInputBlocked(); }
    void EarnSomething()
    {
        Hub().Publish(ResourceMessages::ResourceUpdatedMessage{});
        Step();
    }

    // The order of these members matters. The provider and the runner refer to the model, so it
    // comes first, and the listener refers to both, so it comes last and is destroyed first.
    TutorialModel model;
    TutorialDataProvider data{model};
    CountingTutorials tutorials{model};
    std::optional<TutorialListener> listener;
};

TEST_F(TutorialListenerTest, ChecksRunOnlyBetweenTheSwitchScreensClosingAndItsNextOpening)
{
    EarnSomething();
    // The loaded city alone is not enough. Until the switch screen closes, neither this message
    // nor a resource update may start a check.
    Hub().Publish(CityStateMessages::CityLoadingComplete{});
    Step();
    EarnSomething();
    EXPECT_EQ(tutorials.Checks, 0) << "nothing may trigger behind the loading screen";
    EXPECT_FALSE(IsInputBlocked());

    Hub().Publish(LoadingMessages::SwitchStateUiClosedMessage{});
    Step();
    EXPECT_EQ(tutorials.Checks, 1) << "closing the screen checks at once";
    EarnSomething();
    EXPECT_EQ(tutorials.Checks, 2);
    EXPECT_TRUE(IsInputBlocked()) << "a check holds the input until the runner decides";

    // Gives the input back by hand, as the real runner would do, so that a block found further
    // down could only come from a new check.
    Context().Resolve<IInputRestrictionService>().SetInputEnabled(true, true);
    Hub().Publish(LoadingMessages::SwitchStateUiOpenedMessage{});
    // The screen is open again, so this update must neither count nor block.
    EarnSomething();
    EXPECT_EQ(tutorials.Checks, 2);
    EXPECT_FALSE(IsInputBlocked());

    Hub().Publish(CityStateMessages::CityLoadingComplete{});
    Hub().Publish(LoadingMessages::SwitchStateUiClosedMessage{});
    // Closing the screen after a second load adds exactly one check. Listeners installed again on
    // each load would add more.
    Step();
    EXPECT_EQ(tutorials.Checks, 3) << "later loads install nothing twice";
}

TEST_F(TutorialListenerTest, HiddenElementsAreListedOnceAndOnlyWhatWasHiddenIsRemoved)
{
    Hub().Publish(CityStateMessages::CityLoadingComplete{});
    SceneObject& shop = SceneObject::Create("Shop");
    SceneObject& ads = SceneObject::Create("Ads");
    const auto show = [this](SceneObject* element, bool visible) {
        Hub().Publish(TutorialMessages::SetUiElementVisibility{.UiElement = element, .Visible = visible});
    };

    show(&shop, false);
    // Hiding the same element twice keeps one entry, so showing it once is enough to clear it.
    show(&shop, false);
    // Showing an element that was never hidden, or none at all, has to leave the list as it is.
    show(&ads, true);
    show(nullptr, true);
    ASSERT_EQ(data.GetInvisibleUiElements().size(), 1u);
    EXPECT_EQ(data.GetInvisibleUiElements().front().Get(), &shop);

    show(&shop, true);
    EXPECT_TRUE(data.GetInvisibleUiElements().empty());
}

} // namespace

} // namespace Testing
