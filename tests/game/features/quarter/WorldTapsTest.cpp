/*
 * Checks when touches on quarters, structures and properties become messages. Scene objects with a
 * view and a tap handler are touched by calling the handlers directly, and the recorded messages
 * are counted. Blocked input stops everything counted here, while a selected UI object stops only
 * some of it.
 */
#include "engine/ui/events/EventSystem.h"
#include "game/features/city/view/CityInteractionMessages.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/property/view/PropertyTapHandler.h"
#include "game/features/property/view/PropertyView.h"
#include "game/features/quarter/view/QuarterTapHandler.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/features/structure/StructureMessages.h"
#include "game/features/structure/view/StructureTapHandler.h"
#include "game/features/structure/view/StructureView.h"
#include "tests/game/support/UiTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

class WorldTapsTest : public UiTest {
protected:
    WorldTapsTest()
    {
        Context().Install<InputRestrictionInstaller>();
        StartUi();
    }

    // Puts the view on the object before the handler and returns the handler, since that is what
    // the test touches; the view stays reachable through the handler's object.
    template <class View, class Handler>
    static Handler& Touchable(std::string name)
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.AddComponent<View>();
        return object.AddComponent<Handler>();
    }

    IInputRestrictionDataProvider& Restriction() { return Context().Resolve<IInputRestrictionDataProvider>(); }
};

TEST_F(WorldTapsTest, ATapReachesTheCityOnlyWhileNothingBlocksItOrHoldsTheSelection)
{
    // Recording begins before the first touch, and the references go on showing later messages, so
    // counts() can be called again and again.
    const auto& quarterTaps = Record<CityInteractionMessages::TapQuarterMessage>();
    const auto& quarterDowns = Record<CityInteractionMessages::TouchDownQuarterMessage>();
    const auto& structureTaps = Record<StructureMessages::StructureTappedMessage>();
    const auto& propertyTaps = Record<CityInteractionMessages::TapPropertyMessage>();
    auto& quarter = Touchable<QuarterView, QuarterTapHandler>("quarter_view_quarter.test");
    auto& structure = Touchable<StructureView, StructureTapHandler>("structure_view_garage");
    auto& property = Touchable<PropertyView, PropertyTapHandler>("property_empty_view_beach");
    // Five calls but four recorded kinds: the long tap between down and tap must not add a second
    // quarter tap.
    const auto touchAll = [&] {
        quarter.OnTouchObjectDown();
        quarter.OnTouchObjectLongTap();
        quarter.OnTouchObjectTap();
        structure.OnTouchObjectTap();
        property.OnTouchObjectTap();
    };
    const auto counts = [&] {
        return std::vector{quarterTaps.size(), quarterDowns.size(), structureTaps.size(), propertyTaps.size()};
    };

    touchAll();
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 1, 1, 1}));
    EXPECT_EQ(propertyTaps.back().PropertyView.Get(), property.Object().GetComponent<PropertyView>());

    Restriction().SetIsInputBlocked(true);
    touchAll();
    // The same totals as before, so not even the touch down got through.
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 1, 1, 1}));
    // Lifted again so that the last round shows the effect of the selection alone.
    Restriction().SetIsInputBlocked(false);

    // A field that holds the selection keeps taps on quarters and structures from going through.
    EventSystem::Current().SetSelected(&SceneObject::Create("NameField"));
    touchAll();
    // Totals, not differences: the quarter's touch down and the property tap rise to 2, while the
    // taps on quarter and structure stay at 1.
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 2, 1, 2}));
}

} // namespace

} // namespace Testing
