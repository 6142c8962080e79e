/*
 * Checks which scene elements accept input while restrictions are in force, and how elements
 * hidden by the tutorial return. The tests change restrictions through the service and read the
 * result through the data provider, the two interfaces of the feature. Whitelisted paths are
 * looked up when the cache is updated, so changes to paths or scene objects need that call before
 * they are checked. Hiding and showing runs separately, through hub messages to a presenter.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/features/input_restriction/InputRestrictionModel.h"
#include "game/features/input_restriction/view/TutorialPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "tests/game/support/UiTest.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

class InputRestrictionTest : public UiTest {
protected:
    InputRestrictionTest()
    {
        // The blocker's template is a bare presenter, registered before the UI starts so that
        // restricting input has something to create.
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TutorialInputBlocker,
                                       [](SceneObject& root) { root.AddComponent<Zavrinto::Core::UiPresenter>(); });
        Context().Install<InputRestrictionInstaller>();
        StartUi();
    }

    IInputRestrictionService& Service() { return Context().Resolve<IInputRestrictionService>(); }
    IInputRestrictionDataProvider& Data() { return Context().Resolve<IInputRestrictionDataProvider>(); }
    // Looks for the instance by its name, template name plus "(Clone)", so renaming the template
    // breaks this check.
    static bool IsBlockerShown() { return SceneManager::Instance().Find("TutorialInputBlocker(Clone)") != nullptr; }
};

TEST_F(InputRestrictionTest, RestrictingBlocksAllButTheDebugOverlay)
{
    std::vector<bool> cameraInput;
    Hub().Subscribe<InputRestrictionMessages::EnableCameraInputMessage>(
        this, [&](const auto& message) { cameraInput.push_back(message.Enabled); });
    SceneObject& button = SceneObject::Create("Button");
    // Whitelisted before the restriction, yet blocked by it: RestrictAll overrides entries made
    // earlier.
    Service().AddElementToWhitelist(&button, "Button");

    Service().RestrictAll();
    Step(3);
    EXPECT_TRUE(Data().IsInputBlocked());
    EXPECT_TRUE(IsBlockerShown());
    EXPECT_FALSE(Data().IsElementInteractable(&button));
    // The console itself has another name; it is admitted because its parent carries the debug
    // name.
    EXPECT_TRUE(
        Data().IsElementInteractable(&SceneObject::Create(InputRestrictionModel::DebugUI).CreateChild("Console")));

    // The blocker disappears within this call, without a step. The camera hears a single message,
    // false, over the whole test.
    Service().SetInputEnabled(true, false);
    EXPECT_FALSE(IsBlockerShown());
    EXPECT_EQ(cameraInput, std::vector{false});
    EXPECT_EQ(Context().TryResolve<InputRestrictionModel>(), nullptr);
}

TEST_F(InputRestrictionTest, APathAdmitsWhatAnswersToItLaterButNotItsChildren)
{
    // With a null element the path alone is the entry. Nothing answers to it at the first cache
    // update, and creating the button afterwards changes nothing until the next one.
    Service().AddElementToWhitelist(nullptr, "Panel/Button");
    Service().UpdateCache();
    SceneObject& button = SceneObject::Create("Panel").CreateChild("Button");
    EXPECT_FALSE(Data().IsElementInteractable(&button));

    Service().UpdateCache();
    EXPECT_TRUE(Data().IsElementInteractable(&button));
    EXPECT_FALSE(Data().IsElementInteractable(&button.CreateChild("Label")));

    // The entry was added without an element, but it is removed by the same path even when the
    // element is given.
    Service().RemoveElementFromWhitelist(&button, "Panel/Button");
    Service().UpdateCache();
    EXPECT_FALSE(Data().IsElementInteractable(&button));
}

TEST_F(InputRestrictionTest, HiddenElementsComeBackTogether)
{
    SceneObject::Create("Presenter").AddComponent<TutorialPresenter>();
    auto& group = SceneObject::Create("Bar").AddComponent<CanvasGroup>();
    Hub().Publish(TutorialMessages::SetUiElementVisibility{.UiElement = &group.Object(), .Visible = false});
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksRaycasts());

    // The cast to a reference throws if another provider is bound. The null entry comes first to
    // show that it is skipped without ending the loop, so the group behind it is still restored by
    // a message that names no element.
    dynamic_cast<FakeTutorialData&>(Context().Resolve<ITutorialDataProvider>()).Hidden = {nullptr, &group.Object()};
    Hub().Publish(TutorialMessages::SetUiElementVisibility{});
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.BlocksRaycasts());
}

} // namespace

} // namespace Testing
