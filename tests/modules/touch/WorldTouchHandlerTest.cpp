/*
 * Drives the touch handler with simulated fingers over a scene with a single house and checks what
 * is heard. Direct calls on the touchable object and messages from the hub go into the same list,
 * so the tests also fix the order between the two routes. The fixture wires the handler to a real
 * camera rig, with the camera's own input turned off.
 */
#include "modules/touch/WorldTouchHandler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "modules/camera/CameraController.h"
#include "modules/touch/ITouchableObject.h"
#include "modules/touch/WorldTouchHandlerMessage.h"
#include "tests/engine/support/TestInput.h"
#include "tests/modules/support/CameraRig.h"
#include "tests/zavcore/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Modules;
using testing::ElementsAre;
using Message = WorldTouchHandlerMessage;

const Vector2 OnHouse{270, 480};

struct House : Component, ITouchableObjectAll {
    void OnTouchObjectDown() override { heard.emplace_back("down"); }
    void OnTouchObjectUp() override { heard.emplace_back("up"); }
    void OnTouchObjectLongTap() override { heard.emplace_back("long"); }
    void OnTouchObjectTap() override { heard.emplace_back("tap"); }

    std::vector<std::string> heard;
};

class WorldTouchHandlerTest : public CoreTest {
protected:
    WorldTouchHandlerTest()
    {
        // The collider belongs to a child while the House component sits on the parent, so a hit
        // on the walls has to be traced upwards to find it.
        walls.AddComponent<BoxCollider>(Vector3(0), Vector3(20));
        CameraController& camera = BuildCameraRig(world);
        camera.controllerConfig.DisableAllInput = true;
        Context().BindInstance(camera);
        Context().BindComponent<WorldTouchHandler>();
        Context().Start();
        Step();
        Note<Message::TouchDownAnywhereMessage>("any down");
        Note<Message::TouchUpAnywhereMessage>("any up");
        Note<Message::TapAnywhereMessage>("any tap");
        Note<Message::LongTapAnywhereMessage>("any long");
        Note<Message::TapObjectMessage>("object tap");
        Note<Message::LongTapObjectMessage>("object long");
    }

    template <class T>
    void Note(const char* name)
    {
        // Only the pointer to the name is captured, so the text must outlive the subscription, as
        // a string literal does.
        Hub().Subscribe<T>(this, [this, name](const T&) { house.heard.emplace_back(name); });
    }

    // Members are initialised in the order of declaration, and each of these three is created from
    // the one before.
    SceneObject& world = SceneObject::Create("World");
    House& house = world.CreateChild("House").AddComponent<House>();
    SceneObject& walls = house.Object().CreateChild("Walls");
    TestInput hand{*this};
};

TEST_F(WorldTouchHandlerTest, ATapReachesTheCollidersNearestTouchableAncestor)
{
    // Recording has to start before the tap; the reference then shows what arrives later.
    const auto& taps = Record<Message::TapObjectMessage>();
    hand.Tap(OnHouse);
    EXPECT_THAT(house.heard, ElementsAre("down", "any down", "tap", "object tap", "any tap", "any up", "up"));
    EXPECT_EQ(taps.at(0).TouchableObject.Get(), &house.Object());
}

TEST_F(WorldTouchHandlerTest, EachLongPressIsOneLongTapAndNoTap)
{
    for (int press = 0; press < 2; ++press) {
        // Cleared so that each press is judged alone; the second round shows that a finished long
        // press does not affect the next.
        house.heard.clear();
        hand.Hold(OnHouse, 1);
        EXPECT_THAT(house.heard, ElementsAre("down", "any down", "long", "object long", "any long", "any up", "up"));
    }
}

TEST_F(WorldTouchHandlerTest, ASecondFingerAndAnIgnoredLayerTouchNothing)
{
    hand.Press({10, 10}, 0);
    hand.Press(OnHouse, 1);
    hand.Release(OnHouse, 1);
    // The first finger then lifts over the house, but the walls no longer stop the ray, so only
    // the general message is heard. The second finger's press and release on the house have added
    // nothing.
    walls.SetLayer(Layers::IgnoreRaycast);
    hand.Release(OnHouse, 0);
    EXPECT_THAT(house.heard, ElementsAre("any down", "any up"));
}

TEST_F(WorldTouchHandlerTest, APressThatBeginsOnTheUiIsNoTapOnTheWorld)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.CreateChild("Button").AddComponent<HitArea>();
    // The finger slides from the button onto the open world. The house hears the release but
    // neither a down nor a tap, and the full tap at the end point proves that the house can be
    // reached there.
    hand.Press(OnHouse + Vector2(45, 0));
    hand.Release(OnHouse + Vector2(55, 0));
    EXPECT_THAT(house.heard, ElementsAre("any up", "up"));

    hand.Tap(OnHouse + Vector2(55, 0));
    EXPECT_THAT(house.heard, testing::Contains("tap"));
}

} // namespace
} // namespace Testing
