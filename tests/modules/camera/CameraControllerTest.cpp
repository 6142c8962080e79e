/*
 * Runs a camera controller on a small rig, feeding it simulated touches, wheel turns and focus
 * settings, and checks where the camera ends up. Most positions are judged by the ground point
 * seen at a screen position, which ties anchor, lens and pitch together in one measure. A focus is
 * started by assigning focusConfig, and its end is seen as a CameraReachedTarget message in a list
 * the fixture records. Input and focus take effect over frames, so the tests step or run time
 * between acting and checking.
 */
#include "modules/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "modules/camera/BaseCameraService.h"
#include "modules/camera/CameraBoundary.h"
#include "modules/camera/CameraExtensions.h"
#include "tests/engine/support/TestInput.h"
#include "tests/modules/support/CameraRig.h"
#include "tests/zavcore/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Modules;
using namespace CameraConfigurationFactory;

// The middle of a screen 540 pixels wide and 960 high.
const Vector2 Centre{270, 480};

// Takes screen points as well as world positions, since the type of the argument is left open. A
// distance equal to the range still matches.
MATCHER_P2(IsWithin, range, point, "")
{
    return glm::distance(arg, point) <= range;
}

class CameraControllerTest : public CoreTest {
protected:
    // Follows the screen point to the horizontal plane through the origin, so results have a
    // height of 0 whatever the camera's own height.
    Vector3 GroundAt(Vector2 screen) const
    {
        return CameraController::GetPlanePositionByScreenPos(camera.Camera(), screen, Vector3(0), Axis::Up);
    }

    /// A square of this half size around the origin.
    CameraBoundary& Fence(float atWidest, float atClosest)
    {
        // The first size holds at zoom 0 and the second at zoom 1. Both lie in the ground plane,
        // so the height stays 0.
        auto& boundary = world.CreateChild("Boundary").AddComponent<CameraBoundary>();
        boundary.boundaryMinZoom = {atWidest, 0, atWidest};
        boundary.boundaryMaxZoom = {atClosest, 0, atClosest};
        camera.boundaryConfig.Boundary = &boundary;
        return boundary;
    }

    // Returns true at once if an arrival was recorded earlier, because the list is not emptied
    // between calls. It can therefore wait for a first arrival only; later ones have to be awaited
    // by count.
    bool Arrives()
    {
        return RunUntil([this] { return !arrivals.empty(); });
    }

    // The order of these members matters: the rig is built in the world, and the anchor is read
    // from the finished rig.
    SceneObject& world = SceneObject::Create("World");
    CameraController& camera = BuildCameraRig(world);
    SceneObject& anchor = *camera.controllerConfig.CameraAnchor;
    // A reference to the growing list, so messages published later show up here without another
    // call.
    const std::vector<CameraMessages::CameraReachedTarget>& arrivals = Record<CameraMessages::CameraReachedTarget>();
    TestInput hand{*this};
};

TEST_F(CameraControllerTest, TheGroundStaysUnderADraggingFinger)
{
    Step();
    const Vector3 grabbed = GroundAt({100, 200});
    hand.Drag({100, 200}, {400, 700});
    RunFor(1);
    EXPECT_THAT(GroundAt({400, 700}), IsWithin(0.01f, grabbed));
    EXPECT_FALSE(camera.IsMoving());

    // With input disabled, neither the drag back nor the wheel may shift the ground point that the
    // first drag left under the finger.
    camera.controllerConfig.DisableAllInput = true;
    hand.Drag({400, 700}, {100, 200});
    hand.Wheel(Centre, 3);
    EXPECT_THAT(GroundAt({400, 700}), IsWithin(0.01f, grabbed));
}

TEST_F(CameraControllerTest, AFlickGlidesOnUntilTheNextTouch)
{
    hand.Flick({100, 480}, {400, 480});
    const Vector3 released = anchor.Position();
    RunFor(0.2);
    EXPECT_TRUE(camera.IsMoving());
    // The anchor starts at the origin, so its position at release also gives the direction of
    // travel. The glide has to add more than 10 units along it.
    EXPECT_GT(glm::dot(anchor.Position() - released, Normalized(released)), 10);

    hand.Press(Centre);
    EXPECT_FALSE(camera.IsMoving());
}

TEST_F(CameraControllerTest, AnIdleCameraKeepsOnlyRecentMovementPoints)
{
    RunFor(5);
    // Five seconds without input would pile up hundreds of points if old ones were not dropped.
    EXPECT_LE(camera.runtimeValues.DeltaMovementPoints.size(), 8u);
}

TEST_F(CameraControllerTest, TheWheelZoomsAboutTheMouse)
{
    Step();
    const Vector3 pointed = GroundAt({100, 800});
    hand.Wheel({100, 800}, 5);
    EXPECT_NEAR(camera.Camera().orthographicSize, 45, 0.01);
    // The anchor has to shift along with the lens, or the ground under an off-centre mouse would
    // slide away.
    EXPECT_THAT(GroundAt({100, 800}), IsWithin(0.01f, pointed));

    hand.Wheel(Centre, 1);
    // Zooming counts as active in the frame of the wheel turn and ends with the next frame.
    EXPECT_TRUE(camera.IsZooming());
    Step();
    EXPECT_FALSE(camera.IsZooming());

    // At rest, nothing moves.
    const Vector3 resting = anchor.Position();
    const float lens = camera.Camera().orthographicSize;
    Step(30);
    // Compared exactly, so even a tiny drift over the thirty frames would fail.
    EXPECT_EQ(anchor.Position(), resting);
    EXPECT_EQ(camera.Camera().orthographicSize, lens);
}

TEST_F(CameraControllerTest, APinchOvershootsOnlyInDistanceAndSpringsBack)
{
    camera.Camera().orthographic = false;
    camera.initialConfig.IntroZoomDistanceRangeMin = -200;
    camera.cameraZoomConfig->ZoomDistanceRangeMax = -100;
    hand.Pinch(Centre, 40, 500);
    // A zoom of 1.3 overshoots the distance range: from -200 it goes 1.3 times the 100 units
    // towards -100 and lands at -70. The field of view does not follow beyond its end value.
    EXPECT_NEAR(camera.runtimeValues.CurrentZoomPercentage, 1.3, 0.001);
    EXPECT_EQ(camera.Camera().fieldOfView, 30);
    EXPECT_NEAR(anchor.Child(0).LocalPosition().z, -70, 0.1);

    RunFor(4);
    EXPECT_NEAR(anchor.Child(0).LocalPosition().z, -100, 0.1);
}

TEST_F(CameraControllerTest, ZoomEasesTheLensAndTurnsThePitchEvenly)
{
    camera.cameraZoomConfig->FovTransitionPower = 2;
    camera.cameraZoomConfig->CameraForwardMin = {0, -5, 0};
    camera.cameraZoomConfig->CameraForwardMax = {0, 0, 1};
    camera.runtimeValues.MinZoomCorrectionFactor = 1.25f;
    camera.ApplyZoomFactor(1.0f / 3);
    EXPECT_NEAR(camera.Camera().orthographicSize, 46, 0.01);
    // The two forward vectors stand for pitches of 90 and 0 degrees, and a third of the way
    // between them is 60. Blending the raw vectors instead would give about 84, because the first
    // one is five times as long.
    EXPECT_NEAR(EulerAngles(anchor.Rotation()).x, 60, 0.01);
}

TEST_F(CameraControllerTest, ItStartsOnItsLookAtLocationAndTheIntroBringsTheDistanceBack)
{
    SceneObject& tower = world.CreateChild("Tower");
    tower.SetPosition({30, -4, 10});
    camera.cameraZoomConfig->ZoomDistanceRangeMin = -100;
    camera.initialConfig = {.ZoomFactor = 0.5f,
                            .LookAtLocation = &tower,
                            .IntroZoomActive = true,
                            .IntroZoomDistanceRangeMin = -500,
                            .IntroZoomSpeed = 5};
    Step();
    // The tower lies below the ground plane, yet it has to appear in the middle of the screen, so
    // its height must be taken into account.
    EXPECT_THAT(Vector2(camera.Camera().WorldToScreenPoint(tower.Position())), IsWithin(0.1f, Centre));
    // During the intro the configured minimum distance itself is overwritten. It starts near -500
    // and travels back to the -100 set above, and the active flag clears once it is there.
    EXPECT_LT(camera.cameraZoomConfig->ZoomDistanceRangeMin, -400);
    ASSERT_TRUE(RunUntil([&] { return !camera.initialConfig.IntroZoomActive; }));
    EXPECT_NEAR(camera.cameraZoomConfig->ZoomDistanceRangeMin, -100, 0.05);
}

TEST_F(CameraControllerTest, AFingerStretchesTheBoundaryWhichThenPullsBack)
{
    Fence(10, 10).Object().SetRotation(Euler(0, -45, 0));
    camera.boundaryConfig.SoftBoundaryMarginMin = 5;
    camera.boundaryConfig.BoundaryDampening = 10;
    hand.Press({500, 480});
    hand.Move({20, 480});
    // The drag of 480 pixels would carry the camera 60 units at 8 pixels a unit. The boundary
    // stops it at 10 plus the soft margin of 5, and after the release it returns to 10.
    EXPECT_THAT(anchor.Position(), IsWithin(0.01f, anchor.Right() * 15.0f));

    RunFor(0.5);
    hand.Release({20, 480});
    RunFor(2);
    EXPECT_THAT(anchor.Position(), IsWithin(0.01f, anchor.Right() * 10.0f));
}

TEST_F(CameraControllerTest, OneFingerAtTheEdgePans)
{
    camera.controllerConfig.SetEnableEdgePanning(true);
    camera.cameraDraggingConfig.ScreenEdgeNavigationMargin = 0.1f;
    camera.cameraDraggingConfig.ScreenEdgeNavigationPower = 16;
    // The margin is a tenth of 540 pixels, so the edge zone starts at 486. A finger at 513 is 27
    // of 54 pixels in, and half of the power of 16 gives 8 pixels.
    hand.Press({513, 480}, 0);
    EXPECT_THAT(anchor.Position(), IsWithin(0.01f, anchor.Right())) << "half way in: 8 pixels, which is one unit";
    // A second finger ends the panning although the first one is still at the edge.
    hand.Press(Centre, 1);
    EXPECT_FALSE(camera.IsMoving());
}

TEST_F(CameraControllerTest, AFocusBeyondTheBoundaryArrivesAtTheNearestPlaceForItsZoom)
{
    Fence(5, 20);
    camera.focusConfig = GetFocusConfigurationByTransformWithZoom(nullptr, 1);
    // Without a transform the offset counts from the origin. The boundary half size for the
    // requested zoom of 1 is 20, so x is cut from 100 to 20 while z keeps its 8.
    camera.focusConfig.Offset = {100, 0, 8};
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(GroundAt(Centre), IsWithin(0.3f, Vector3(20, 0, 8)));
    EXPECT_NEAR(camera.runtimeValues.CurrentZoomPercentage, 1, 0.01);
    RunFor(1);
    // Staying at the target for another second must not report it again.
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(CameraControllerTest, AFocusReportsInTheFrameInWhichBothHalvesHaveArrived)
{
    Step();
    camera.focusConfig = GetFocusConfigurationByWorldPosition({30, 0, 30});
    camera.focusConfig.IsMoving = false;
    Step();
    EXPECT_EQ(arrivals.size(), 1u) << "nothing to move or zoom";

    camera.focusConfig = GetFocusConfigurationByWorldPosition(GroundAt(Centre) + Vector3(0.04f, 0, 0));
    Step();
    EXPECT_EQ(arrivals.size(), 2u) << "already within reach";

    camera.focusConfig = GetFocusConfigurationByTransformWithZoom(nullptr, 0.8f);
    camera.focusConfig.IsMoving = false;
    // Waits for the third message by count, since Arrives would return at once on the earlier two.
    ASSERT_TRUE(RunUntil([&] { return arrivals.size() == 3; }));
    EXPECT_NEAR(camera.runtimeValues.CurrentZoomPercentage, 0.8f, 0.01f);
    EXPECT_GT(std::abs(camera.runtimeValues.CurrentZoomPercentage - 0.8f), 0.001f) << "it reports on nearing";
}

TEST_F(CameraControllerTest, ATouchEndsAFocusSilentlyUnlessThatLocksTheInput)
{
    const Vector3 target{50, 0, 0};
    camera.focusConfig = GetFocusConfigurationByWorldPosition(target);
    hand.Tap(Centre);
    EXPECT_FALSE(Arrives());

    camera.focusConfig = GetFocusConfigurationByWorldPosition(target);
    // A focus that cannot be interrupted also shuts out the pinch, which is why the zoom is still
    // 0 on arrival.
    camera.focusConfig.IsInteruptable = false;
    hand.Pinch({100, 100}, 50, 150);
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(GroundAt(Centre), IsWithin(0.05f, target));
    EXPECT_EQ(camera.runtimeValues.CurrentZoomPercentage, 0);
}

TEST_F(CameraControllerTest, AFollowingFocusTracksItsTargetAndNeverReports)
{
    SceneObject& car = world.CreateChild("Car");
    camera.focusConfig = GetFocusConfigurationByTransform(&car);
    camera.focusConfig.IsFollowing = true;
    Step();
    car.SetPosition({0, 0, 40});
    // Waiting in vain for a report also gives the camera the time it needs to catch up with the
    // car.
    EXPECT_FALSE(Arrives());
    EXPECT_THAT(GroundAt(Centre), IsWithin(0.05f, car.Position()));

    car.Destroy();
    RunFor(5);
    // When the followed object is gone the camera goes back to the origin instead of staying at
    // the last known place.
    EXPECT_THAT(GroundAt(Centre), IsWithin(0.05f, Vector3(0)));
}

TEST_F(CameraControllerTest, ACameraServiceActsOnMoveMessagesUntilItIsDisposed)
{
    struct Service : BaseCameraService {
        Service(Zavrinto::Core::IMessageHubService& hub, CameraController& camera) : BaseCameraService(hub, camera) {}
        void Initialize(Zavrinto::Core::IMessageHubService&) override {}
    } service(Hub(), camera);

    // The one-argument override in Service hides the base overload without arguments, so the call
    // has to name the base class.
    service.BaseCameraService::Initialize();
    Hub().Publish(CameraMessages::MoveCameraToPosition{.TargetPosition = {7, 0, 7}});
    service.Dispose();
    // After Dispose this message must be ignored; otherwise the camera would head for the origin
    // instead of (7, 0, 7).
    Hub().Publish(CameraMessages::MoveCameraToTarget{.TargetTransform = &world});
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(GroundAt(Centre), IsWithin(0.05f, Vector3(7, 0, 7)));
}

TEST_F(CameraControllerTest, CanvasPointsCountFromThePivot)
{
    RectTransform& canvas = RectTransform::Of(world.CreateChild("Canvas"));
    canvas.SetSizeDelta({1080, 1920});
    canvas.SetPivot({0.5f, 0});
    camera.SetPosition({12, 3, -9});
    // The point shows in the middle of the screen. With the pivot at the middle of the bottom edge
    // that is 0 across and half of 1920 up.
    EXPECT_THAT(CameraExtensions::FromWorldToCanvasPoint(camera.Camera(), {12, 3, -9}, canvas),
                IsWithin(0.1f, Vector2(0, 960)));
}

TEST_F(CameraControllerTest, WithoutAnAnchorItSwitchesItselfOff)
{
    EXPECT_FALSE(world.CreateChild("Loose").AddComponent<CameraController>().IsEnabled());
    // One more frame has to pass with the disabled component still in the scene.
    Step();
}

} // namespace
} // namespace Testing
