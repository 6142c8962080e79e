/*
 * Checks that a camera's conversions between world, viewport and screen agree with its rays,
 * matrices and frustum, in orthographic and in perspective projection. A known point is taken to
 * the screen, and the other paths have to lead back to it. A second test covers which camera
 * counts as the main one.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ConversionsRaysAndMatricesAgree)
{
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Object().SetRotation(Euler(35, -45, 0));
    // Needs the rotation first, as Forward follows from it. Going back 50 along Forward keeps the
    // origin on the view axis, hence mid-screen at depth 50 below.
    camera.Object().SetPosition(camera.Object().Forward() * -50.0f);
    camera.orthographicSize = 30;

    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint({0, 0, 0}), Vector3(270, 480, 50)), 0.01f);
        EXPECT_GT(camera.WorldToViewportPoint({5, 0, 5}).x, 0.6f);
        EXPECT_GT(camera.WorldToViewportPoint({-5, 0, 5}).y, 0.55f);

        const Vector3 point(3, 2, 7);
        const Vector3 screen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The same point by hand: dividing by w matters in perspective, and (x + 1) / 2 takes
        // -1..1 to 0..1.
        const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(point, 1);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
        EXPECT_LT(glm::length(glm::cross(ray.Direction, point - ray.Origin)), 1e-3f);
        EXPECT_LT(glm::distance((Vector2(clip) / clip.w + 1.0f) / 2.0f * camera.PixelSize(), Vector2(screen)), 0.01f);

        const Frustum frustum = camera.GetFrustum();
        const auto sees = [&](Vector3 viewport, float size) {
            return frustum.Intersects({camera.ViewportToWorldPoint(viewport), Vector3(size)});
        };
        // The box is centred a tenth of the screen width past the right edge, so its size decides
        // whether it reaches into view.
        EXPECT_TRUE(sees({1.1f, 0.5f, 50}, 8));
        EXPECT_FALSE(sees({1.1f, 0.5f, 50}, 1));
        EXPECT_FALSE(sees({0.5f, 0.5f, -5}, 1));
    }
}

TEST_F(CameraTest, MainIsAnEnabledCameraMarkedSo)
{
    // Created first and left unmarked: neither being first nor being the one camera still active
    // makes it main.
    SceneObject::Create("Preview").AddComponent<Camera>();
    auto& world = SceneObject::Create("World").AddComponent<Camera>();
    world.isMain = true;
    EXPECT_EQ(Camera::Main(), &world);
    world.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace Engine
