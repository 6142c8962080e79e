/*
 * Exercises the tutorial's overlays: the blocker that filters world touches, the guide's speech
 * bubble, the hand with its vignette, and the arrow that points at a target. Each test builds the
 * data object for its overlay, opens it on its layer and then reads positions, visibility or
 * reports. The fixture counts click reports from the message hub, and a small touch listener
 * records what reaches a world object. Taps go through simulated input, so the restriction service
 * takes part as it does in the game.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/assets/TutorialCatalogue.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/overlays/ArrowPresenter.h"
#include "game/ui/overlays/ArrowUiData.h"
#include "game/ui/overlays/VignetteEffectUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/ui/tutorial/TutorialHandView.h"
#include "game/ui/tutorial/TutorialPanelUiData.h"
#include "modules/camera/CameraController.h"
#include "modules/touch/ITouchableObject.h"
#include "tests/content/support/ViewTest.h"
#include "tests/modules/support/CameraRig.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class TutorialViewsTest : public ViewTest {
protected:
    TutorialViewsTest()
    {
        // The catalogue and the input restriction are registered before StartViews, as the views
        // resolve them while being built.
        Context().BindShared(Assets::Instance().Load<TutorialCatalogue>(TutorialCatalogue::Address));
        Context().Install<InputRestrictionInstaller>();
        StartViews();
        Hub().Subscribe<TutorialMessages::WaitForClickMessage>(this, [this] { ++reportsRead; });
    }

    // Fills in just the speech and the guide. Waiting for a tap, the background and the hand are
    // left for the tests to switch on.
    static std::shared_ptr<TutorialPanelUiData> Speech(const char* text, CharacterSpeechBubblePosition position)
    {
        auto data = std::make_shared<TutorialPanelUiData>();
        data->ShowText = true;
        data->Text = {.Key = text};
        data->GuideName = {.Key = "Base.Tutorial.CharacterName"};
        data->ShowGuideName = true;
        data->GuidePosition = position;
        return data;
    }

    static Vector2 CentreOf(const SceneObject& object)
    {
        // Taken in screen space, so controls under different parents and layers can be compared.
        return object.GetComponent<RectTransform>()->ScreenRect().Center();
    }

    // Counts WaitForClickMessage since the last reset; the fixture outlives a single case, so a
    // looping test must reset it.
    int reportsRead = 0;
};

/// A building that notes what reaches it.
struct Touched final : Component, Modules::ITouchableObjectAll {
    void OnTouchObjectDown() override { heard.emplace_back("down"); }
    void OnTouchObjectUp() override { heard.emplace_back("up"); }
    void OnTouchObjectLongTap() override { heard.emplace_back("long"); }
    void OnTouchObjectTap() override { heard.emplace_back("tap"); }

    // Kept in order of arrival, so a test can check both the sequence and that nothing came twice.
    std::vector<std::string> heard;
};

} // namespace

TEST_F(TutorialViewsTest, TheBlockerPassesEachWorldTouchOnOnceAndOnlyToWhatIsAllowed)
{
    SceneObject& world = SceneObject::Create("World");
    Modules::CameraController& camera = BuildCameraRig(world);
    // The camera's own input is off, so a drag does not also move the view away from the house.
    camera.controllerConfig.DisableAllInput = true;
    Get<WorldCameraModel>().SetWorldCamera(&camera.Camera());
    // The listener sits on the house but the collider sits on its child, so a touch that hits the
    // walls has to find its way up to the parent.
    Touched& house = world.CreateChild("House").AddComponent<Touched>();
    SceneObject& walls = house.Object().CreateChild("Walls");
    walls.AddComponent<BoxCollider>(Vector3(0), Vector3(20));

    auto& restriction = Get<IInputRestrictionService>();
    // Everything is blocked first and the walls are then let through as the single exception.
    restriction.RestrictAll();
    restriction.AddElementToWhitelist(&walls, "House/Walls");
    Settle();
    // The middle of a 540x960 screen, (270, 480), where the collider around the origin is expected
    // to be hit.
    const Vector2 onHouse = Vector2(540, 960) / 2.0f;

    Hand().Tap(onHouse);
    Settle();
    // Compared as a whole list, so a touch passed on both by the blocker and by the ordinary route
    // would fail as a duplicate.
    EXPECT_EQ(house.heard, (std::vector<std::string>{"down", "up", "tap"}));
    house.heard.clear();
    Hand().Drag(onHouse, onHouse + Vector2(0, 200));
    Settle();
    EXPECT_EQ(std::ranges::count(house.heard, "tap"), 0) << "a drag is no tap";

    house.heard.clear();
    // The same object and path as when it was added, which leaves the full restriction without an
    // exception.
    restriction.RemoveElementFromWhitelist(&walls, "House/Walls");
    Hand().Tap(onHouse);
    Settle();
    EXPECT_TRUE(house.heard.empty()) << "what is not allowed hears nothing";
}

TEST_F(TutorialViewsTest, TheGuideSpeaksFromEachCornerAndATapReportsTheTextReadOnceItHasSlidOut)
{
    using enum CharacterSpeechBubblePosition;
    struct Case {
        Core::Locale language;
        CharacterSpeechBubblePosition position;
        const char* corner;
        const char* shot;
    };
    const Case cases[] = {
        {Core::Locale::en_US, BottomLeft, "GuideBottomLeft", "tutorial-guide"},
        {Core::Locale::de_DE, TopRight, "GuideTopRight", "tutorial-guide-de"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shot);
        UseLanguage(test.language);
        auto data = Speech("Base.FirstQuarterTutorial.BuildBuilding", test.position);
        data->WaitForClick = true;
        data->ShowBackground = true;
        // Reset for each case, since the count carries over from the one before.
        reportsRead = 0;
        Open(UiViews::TutorialPanel, UiLayers::Tutorial, data);
        Snapshot(test.shot);

        EXPECT_TRUE(IsShown(test.corner));
        EXPECT_TRUE(IsShown("Background"));
        EXPECT_EQ(TextOf("GuideName"), "Poppy");
        EXPECT_TRUE(IsShown("Continue")) << "no hand, so the bubble asks for a tap";
        EXPECT_EQ(reportsRead, 0);

        Tap("TapArea");
        // The number of reports is not fixed, only that there is at least one. It is kept so that
        // the second tap can be shown to add none.
        const int reports = reportsRead;
        EXPECT_GE(reports, 1) << "the slide-out ends by telling the tutorial";
        Tap("TapArea");
        EXPECT_EQ(reportsRead, reports) << "a second tap is not a second reading";
        // Closed before the next language opens the same view with other data.
        Ui().CloseUi(UiViews::TutorialPanel, UiLayers::Tutorial);
        Settle();
    }
}

TEST_F(TutorialViewsTest, TheHandTapsOnItsTargetAndTheVignetteFramesIt)
{
    // The alert is there to supply a real button, Ok, for the hand and the vignette to aim at.
    Open(UiViews::AlertPopup, UiLayers::Popups, AlertPopupUiData{.MessageText = "Look here"});
    SceneObject& target = Find("Ok");
    auto data = Speech("Base.FirstQuarterTutorial.Collect", CharacterSpeechBubblePosition::TopLeft);
    data->ShowHand = true;
    data->IsTap = true;
    // No delay, so the hand is already in place when the picture is taken.
    data->HandDelay = 0;
    data->HandStartTutorialObjectId = {.Name = "Ok", .IsPath = true};
    Open(UiViews::TutorialPanel, UiLayers::Tutorial, data);
    Open(UiViews::VignetteEffect, UiLayers::Vignette,
         std::make_shared<VignetteEffectUiData>(
             VignetteEffectUiData{.RectTransform = target.GetComponent<RectTransform>(), .MaskSizeMultiplier = 2}));
    Snapshot("tutorial-hand-vignette");

    // The counterpart of the bubble without a hand, where Continue must be shown.
    EXPECT_FALSE(IsShown("Continue")) << "the hand shows what to tap instead";
    const Vector2 hand = CentreOf(Find("Hand"));
    const Vector2 centre = CentreOf(target);
    // The hand may be one pixel off the target's centre along each axis.
    EXPECT_NEAR(hand.x, centre.x, 1);
    EXPECT_NEAR(hand.y, centre.y, 1);
    EXPECT_TRUE(IsShown("Finger"));

    Ui().CloseUi(UiViews::TutorialPanel, UiLayers::Tutorial);
    Settle();
    EXPECT_FALSE(IsShown("Finger"));
}

/// A tall control that straddles the middle of the screen: its pivot, not the middle of its rectangle, tells which way
/// the hand must point.
TEST_F(TutorialViewsTest, TheQuestHandPointsByTheHalfOfTheScreenThatItsTargetsPivotIsIn)
{
    struct Case {
        Vector2 pivot;
        float offsetFromMiddle;
        Vector3 rotation;
    };
    // Both targets are 400 tall and placed so that pivot and centre fall on opposite sides of the
    // middle. The first spans -40 to 360, so its centre is at 160 but its pivot at -40. The second
    // spans -360 to 40, with its centre at -160 and its pivot at 40. Going by the centre would
    // turn the hand the wrong way in both.
    const Case cases[] = {
        {{0.5f, 0}, -40, ArrowPresenter::PointDown},
        {{0.5f, 1}, 40, ArrowPresenter::PointUp},
    };
    Open(UiViews::ArrowOverlay, UiLayers::Tutorial, std::make_shared<ArrowUiData>());
    auto& arrow = Shown<ArrowPresenter>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.offsetFromMiddle);
        SceneObject& target = arrow.Object().CreateChild("ArrowTarget");
        auto& rect = RectTransform::Of(target);
        // With both anchors in the middle, the size delta is the real size and the anchored
        // position is the distance from the middle.
        rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect.SetPivot(test.pivot);
        rect.SetSizeDelta({100, 400});
        rect.SetAnchoredPosition({0, test.offsetFromMiddle});
        // The target's layout must be settled before the arrow looks it up by name and measures
        // it.
        Settle();

        arrow.ShowArrow("ArrowTarget");
        const Quaternion hand = Shown<TutorialHandView>().Object().Rotation();
        // A rotation can be written as a quaternion or as its negative, so the absolute value of
        // the dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(hand, Euler(test.rotation))), 1, 1e-4f);
        // The next case uses the same name, so this target has to be gone before the arrow
        // searches again.
        target.Destroy();
        Settle();
    }
}

} // namespace Testing
