/*
 * Exercises the scene helpers: plane geometry, colours, ray hits, camera framing, meshes, debug
 * lines, animator behaviours and coroutines. The plain functions are checked by value, while the
 * behaviours are attached to animator states and observed as frames are run. The fixture supplies
 * one object with an animator, and a string in which coroutines leave their marks. Random results
 * are tested by their range or by how many different values appear.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "modules/helpers/AnimationStateTimer.h"
#include "modules/helpers/AnimatorParameterName.h"
#include "modules/helpers/AnimatorParameterRandomizer.h"
#include "modules/helpers/AnimatorParameterSetter.h"
#include "modules/helpers/CameraHelper.h"
#include "modules/helpers/ColorHelper.h"
#include "modules/helpers/CoroutineHelper.h"
#include "modules/helpers/DebugHelper.h"
#include "modules/helpers/MathHelper.h"
#include "modules/helpers/MeshVariantComponent.h"
#include "modules/helpers/MotionStretching.h"
#include "modules/helpers/ObjectPreviewBounds.h"
#include "modules/helpers/QuadMeshHelper.h"
#include "modules/helpers/RaycastHelper.h"
#include "modules/helpers/RigLinks.h"
#include "tests/engine/support/TestEngine.h"

#include <gmock/gmock.h>
#include <set>

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Modules;
using namespace testing;

class SceneHelpersTest : public EngineTest {
protected:
    // Leaves its mark once before and once after a one-frame pause, so the order of the marks
    // shows whether routines overlap or run one by one.
    Routine Mark(char mark)
    {
        calls += mark;
        co_yield NextFrame{};
        calls += mark;
    }

    SceneObject& object = SceneObject::Create("Worker");
    Animator& animator = object.AddComponent<Animator>();
    std::string calls;
};

TEST_F(SceneHelpersTest, SegmentsMeetAtTheirEndsButNotInParallel)
{
    EXPECT_EQ(MathHelper::LineLineIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vector2(1, 1));
    // Touching at a shared end point counts as meeting.
    EXPECT_EQ(MathHelper::LineLineIntersection({0, 0}, {2, 2}, {2, 2}, {3, 0}), Vector2(2, 2));
    // Parallel segments give no point even where they overlap.
    EXPECT_FALSE(MathHelper::LineLineIntersection({0, 0}, {2, 2}, {1, 1}, {3, 3}));
    // The full lines would cross at (2, 2), but the first segment ends at (1, 1).
    EXPECT_FALSE(MathHelper::LineLineIntersection({0, 0}, {1, 1}, {0, 4}, {4, 0}));
    // The left edge, although the bottom one comes first on the way.
    EXPECT_EQ(MathHelper::LineRectIntersection({2, -1}, {-2, 3}, {0, 0, 4, 4}), Vector2(0, 1));
}

TEST_F(SceneHelpersTest, FootprintsSmoothingAndColourTags)
{
    // The factor is 1 - e^(-10 * 0.1), about 0.632. A negative rate gives 1, which means the whole
    // step at once.
    EXPECT_NEAR(MathHelper::GetDampingFactor(10, 0.1f), 0.632f, 0.001f);
    EXPECT_EQ(MathHelper::GetDampingFactor(-1, 0.1f), 1);
    // The height axis is dropped: x runs from 1 - 2 and z from 2 - 3, so the corner is (-1, -1)
    // and the size 4 by 6.
    EXPECT_EQ(RectUtils::ToRect({{1, 5, 2}, {4, 10, 6}}), (Rect{-1, -1, 4, 6}));
    // Taking in (-1, 5) moves the left side to -1, which widens the rectangle to 3, and raises its
    // height to 5. A point already inside changes nothing.
    EXPECT_EQ(RectUtils::Encapsulate({0, 0, 2, 2}, -1, 5), (Rect{-1, 0, 3, 5}));
    EXPECT_EQ(RectUtils::Encapsulate({0, 0, 2, 2}, 1, 1), (Rect{0, 0, 2, 2}));

    EXPECT_EQ(ColorHelper::Colorize("Hi", {1, 0, 0, 0.2f}), "<color=#FF0000>Hi</color>");
    // Components are held between 0 and 1 before conversion, so 2 becomes FF and -1 becomes 00,
    // and 0.5 rounds to 80. Alpha does not appear in the tag.
    EXPECT_EQ(ColorHelper::Colorize("", {2, -1, 0.5f, 1}), "<color=#FF0080></color>");
    // Text that cannot be parsed yields a fully transparent black instead of an error.
    EXPECT_EQ(ColorHelper::ColorFromHexString("not a colour"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ColorHelper::ColorFromRGBA(255, 0, 51, 255), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(ColorHelper::SetAlpha(Colors::Red, 0.5f).A, 0.5f);
}

TEST_F(SceneHelpersTest, HitsSortNearestFirstWithinTheirCountAndRangesDrawBetweenTheirEnds)
{
    std::vector<RaycastHit> hits;
    for (const float distance : {3.f, 1.f, 2.f, 0.f})
        hits.push_back({.Distance = distance});
    const auto distances = [&] {
        std::vector<float> all;
        for (const RaycastHit& hit : hits)
            all.push_back(hit.Distance);
        return all;
    };
    // Only the first three hits are sorted, so the nearest one, in fourth place, stays last. A
    // count beyond the end of the list covers the whole list.
    RaycastHelper::Sort(hits, 3);
    EXPECT_THAT(distances(), ElementsAre(1, 2, 3, 0));
    RaycastHelper::Sort(hits, 99);
    EXPECT_THAT(distances(), ElementsAre(0, 1, 2, 3));

    EXPECT_EQ((RandomRange{2, 2}.Value()), 2);
    const RandomRange range{-1, 1};
    for (int draw = 0; draw < 50; ++draw) {
        const float value = range.Value();
        EXPECT_TRUE(value >= -1 && value <= 1) << value;
    }
}

TEST_F(SceneHelpersTest, WithoutIterationsTheCameraOnlyCentresTheBoxInItsClipRange)
{
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Object().SetRotation(Quaternion(glm::radians(Vector3(35, -45, 0))));
    const Bounds box{{3, 1, -2}, {2, 2, 2}};
    EXPECT_EQ(CameraHelper::MoveCameraToMatchBounds(camera, box, 0), box);
    // The box centre lies straight ahead of the camera, midway between the near and far planes.
    const Vector3 expected =
        box.Center - camera.Object().Forward() * ((camera.nearClipPlane + camera.farClipPlane) / 2);
    EXPECT_NEAR(glm::distance(camera.Object().Position(), expected), 0, 1e-4f);
}

TEST_F(SceneHelpersTest, CameraComesToFrameThePreviewBounds)
{
    object.SetPosition({5, 0, 0});
    MeshRenderer::CreateCube(&object).SetLocalPosition({0, 2, 0});
    EXPECT_EQ(CameraHelper::GetMergedBounds(object), (Bounds{{5, 2, 0}, Vector3(1)}));
    // These bounds take the place of the unit cube's. Four units wide around x = 5, they reach
    // from 3 to 7, and those two edges must land on the sides of the view.
    object.AddComponent<ObjectPreviewBounds>().size = {4, 4, 0};

    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    CameraHelper::MoveCameraToMatchBounds(camera, object, 20);
    EXPECT_NEAR(camera.WorldToViewportPoint({3, 0, 0}).x, 0, 0.01f);
    EXPECT_NEAR(camera.WorldToViewportPoint({7, 0, 0}).x, 1, 0.01f);
}

TEST_F(SceneHelpersTest, QuadsFaceUpBelowTheirCentre)
{
    QuadMeshHelper quads("Quads");
    quads.AddXZQuad({0, 3, 0}, {2, 9, 4}, 1);
    quads.Upload();
    const Mesh& mesh = *quads.GetMesh();
    const auto corner = [&](int index) { return mesh.Vertices()[mesh.Triangles()[index]].Position; };
    // The quad lies 1 below the given centre, at a height of 2, and the height of 9 in the size is
    // ignored.
    EXPECT_EQ(mesh.LocalBounds(), (Bounds{{0, 2, 0}, {2, 0, 4}}));
    // The winding of the first triangle decides which side is visible; an upward normal means it
    // is seen from above.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
}

TEST_F(SceneHelpersTest, DebugFiguresLastTheirDuration)
{
    DebugHelper::DrawArrow({0, 0, 0}, {0, 5, 0}, 1, Colors::Red, 1);
    DebugHelper::DrawXZCircle({0, 0, 0}, 1, 8);
    // Refers to the live list, so the checks below see lines disappear as time passes.
    const auto& lines = Global<DebugLines>().Lines();
    EXPECT_EQ(lines.size(), 14u + 8u);
    // The line ends one unit to the side of (0, 3, 0), which is on the shaft two units below the
    // tip.
    EXPECT_FLOAT_EQ(glm::distance(lines[1].To, {0, 3, 0}), 1);
    Step();
    // The circle was given no duration and is gone after one frame, while the arrow stays for its
    // full second.
    EXPECT_EQ(lines.size(), 14u);
    RunFor(1.1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SceneHelpersTest, BehavioursFollowTheirStateInAndOut)
{
    const MeshVariantKey resting;
    auto& variants = object.AddComponent<MeshVariantComponent>();
    variants.targetRenderer = &object.AddComponent<MeshRenderer>();
    // Both variants share a key, and the later one wins, so the quad is expected at the end.
    variants.meshVariants = {{&resting, Mesh::Cube()}, {&resting, Mesh::Quad()}};
    SceneObject& hammer = object.CreateChild("Hammer");
    object.AddComponent<RigLinks>().attachPoint = &hammer;

    const auto timer = std::make_shared<AnimationStateTimer>();
    timer->triggerName = "Tired";
    // Equal limits take the chance out of the timer, which then fires after 2 seconds.
    timer->minTime = timer->maxTime = 2;
    const auto setter = std::make_shared<AnimatorParameterSetter>();
    // The first entry is left at its defaults and names no parameter; it must not keep the second
    // from being applied.
    setter->onStateExit = {{},
                           {AnimatorParameterName("Shifts", AnimatorParameterName::ParameterType::Integer), false, 3}};
    const auto rig = std::make_shared<RigLinkEnablerStateBehaviour>();
    // The rig has no left arm linked. That entry has to be passed over so that the attach point is
    // still switched off.
    rig->onStateExit = {{RigLink::LeftArm, false}, {RigLink::AttachPoint, false}};
    const auto mesh = std::make_shared<MeshVariantStateBehaviour>();
    mesh->onEnterKey = &resting;
    animator.AddState("work").With(timer).With(setter).With(rig).GoTo("idle", If::Trigger("Tired"));
    animator.AddState("idle").With(mesh);

    RunFor(1.9);
    EXPECT_TRUE(hammer.IsActiveSelf());
    RunFor(5);
    EXPECT_FALSE(hammer.IsActiveSelf());
    // The transition to idle uses up the trigger, so it reads as false again.
    EXPECT_FALSE(animator.GetBool("Tired"));
    EXPECT_EQ(animator.GetInteger("Shifts"), 3);
    EXPECT_EQ(variants.targetRenderer->SharedMesh(), Mesh::Quad());
}

TEST_F(SceneHelpersTest, RandomizerKeepsItsCooldown)
{
    const auto randomizer = std::make_shared<AnimatorParameterRandomizer>();
    randomizer->event = AnimatorParameterRandomizer::OnUpdate;
    randomizer->parameterName = "Mood";
    randomizer->randomMin = 1;
    randomizer->randomMax = 2;
    randomizer->triggerCooldown = 5;
    animator.AddState("idle").With(randomizer);

    std::set<float> moods;
    for (int second = 0; second < 12; ++second) {
        RunFor(1);
        moods.insert(animator.GetFloat("Mood"));
    }
    // With 5 seconds between draws, twelve seconds have room for three: at the start, after 5 and
    // after 10.
    EXPECT_EQ(moods.size(), 3u);
}

TEST_F(SceneHelpersTest, RandomIntegersStayBelowTheMaximum)
{
    const auto randomizer = std::make_shared<AnimatorParameterRandomizer>();
    randomizer->event = AnimatorParameterRandomizer::OnUpdate;
    randomizer->parameterType = AnimatorParameterRandomizer::ParamType::Integer;
    randomizer->parameterName = "Step";
    randomizer->randomMin = 0.9f;
    randomizer->randomMax = 3.7f;
    animator.AddState("idle").With(randomizer);

    std::set<int> steps;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        steps.insert(animator.GetInteger("Step"));
    }
    // The limits 0.9 and 3.7 are cut to 0 and 3, and the upper one is excluded. Two hundred draws
    // make it very unlikely that one of the three values is missed.
    EXPECT_EQ(steps, (std::set<int>{0, 1, 2}));
}

TEST_F(SceneHelpersTest, OnlyATriggerParameterCanBeTriggered)
{
    const AnimatorParameterName speed("Speed", AnimatorParameterName::ParameterType::Float);
    EXPECT_THAT([&] { speed.Trigger(animator); },
                ThrowsMessage<std::exception>(HasSubstr("Parameter Speed is not a trigger but a Float")));
    // A value is passed for each kind of parameter, and the type picks the one to use: here the
    // float 0.5, not true or 2.
    speed.SetValue(animator, true, 2, 0.5f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
}

TEST_F(SceneHelpersTest, MotionStretchesUntilTheTrailCatchesUp)
{
    object.CreateChild("Graphic");
    object.AddComponent<MotionStretching>();
    object.SetPosition({1, 0, 0});
    Step();
    // The stretch by 3 along z is balanced by a third along x, so the volume stays the same.
    EXPECT_EQ(object.LocalScale(), Vector3(1 / 3.0f, 1, 3));
    RunFor(1);
    EXPECT_EQ(object.LocalScale(), Vector3(1));
}

TEST_F(SceneHelpersTest, RunInParallelRunsOneAfterAnotherFromTheLast)
{
    animator.StartCoroutine(CoroutineHelper::RunInParallel({Mark('a'), Mark('b'), Mark('c')}));
    Step(5);
    // Each routine finishes both of its marks before the one listed ahead of it starts.
    EXPECT_EQ(calls, "ccbbaa");
}

} // namespace

} // namespace Testing
