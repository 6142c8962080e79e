/*
 * Checks that a quarter's view swaps plot, placeholder, building and construction site correctly,
 * and that its collider and badge follow the layout. The fixture builds a bare view by hand and
 * fills in the containers and the collider it works with. Tests then add scene objects, call
 * Step() and look at what is left. Handles tell whether a replaced object is gone without touching
 * the object itself.
 */
#include "game/features/quarter/view/QuarterView.h"
#include "engine/physics/BoxCollider.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/view/BuildingView.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/world/layout/CityGroupEntities.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

class QuarterViewTest : public CoreTest {
protected:
    QuarterViewTest()
    {
        SceneObject& root = SceneObject::Create("Quarter");
        view = &root.AddComponent<QuarterView>();
        view->buildingContainer = &root.CreateChild("Buildings");
        view->upgradeNotificationContainer = &root.CreateChild("Badge");
        // Height 4 and its centre at 2 are set here, so the collider test can show that only x and
        // z follow the layout.
        view->quarterCollider = &root.AddComponent<BoxCollider>(Vector3(0, 2, 0), Vector3(1, 4, 1));
        site.Slot = First;
    }

    static BuildingView& NewBuildingView(std::string name)
    {
        return SceneObject::Create(std::move(name)).AddComponent<BuildingView>();
    }

    // Initialised before the constructor's body runs, so it can already be assigned to site.Slot
    // there.
    const BuildingSlotEnum First = BuildingSlotEnumExtensions::FromInt(0);
    QuarterView* view = nullptr;
    BuildingEntity site;
};

TEST_F(QuarterViewTest, ASlotShowsOneThingAtATimeAndThePlotOnlyWhatIsLeft)
{
    SceneObject& plot = SceneObject::Create("Plot");
    view->SetQuarterGraphic(plot);
    EXPECT_EQ(plot.Parent(), view->buildingContainer.Get());

    // Turns false once the object is destroyed, whereas the plain reference would then dangle.
    const Handle<SceneObject> plotHandle(&plot);
    BuildingView& placeholder = NewBuildingView("Placeholder");
    const Handle<BuildingView> placeholderHandle(&placeholder);
    view->AddPrestigePlaceholderBuilding(placeholder, First);
    // A second placeholder on a taken slot is refused, not swapped in. A building, in contrast,
    // may take the place of a placeholder, as the next step shows.
    EXPECT_THROW(view->AddPrestigePlaceholderBuilding(NewBuildingView("Second"), First), std::invalid_argument);
    BuildingView& building = NewBuildingView("Building");
    view->AddBuildingView(building, First);
    // The handles are read only after a step, so nothing is claimed about the objects being gone
    // at once.
    Step();
    EXPECT_FALSE(plotHandle);
    EXPECT_FALSE(placeholderHandle);
    EXPECT_EQ(view->GetBuildingView(First), &building);
    // An emptied slot answers with a null pointer and does not throw.
    EXPECT_EQ(view->GetPrestigePlaceholderBuildingViews(First), nullptr);

    SceneObject& scaffold = SceneObject::Create("Site");
    const Handle<SceneObject> scaffoldHandle(&scaffold);
    // Replaces the building in the slot, while a second site for the same slot throws.
    view->AddConstructionSite(site, scaffold);
    EXPECT_THROW(view->AddConstructionSite(site, SceneObject::Create("Another site")), std::invalid_argument);
    const DecorationEntry tree;
    SceneObject& decoration = SceneObject::Create("Tree");
    const Handle<SceneObject> decorationHandle(&decoration);
    // Stands beside the site: both are still found after the step. The same entry is used again
    // for each lookup.
    view->AddDecoration(tree, decoration);
    Step();
    EXPECT_EQ(view->GetBuildingView(First), nullptr);
    EXPECT_EQ(view->GetConstructionSite(First), &scaffold);
    EXPECT_EQ(view->GetDecoration(tree), &decoration);

    // An empty plot again takes everything else away.
    SceneObject& newPlot = SceneObject::Create("New plot");
    view->SetQuarterGraphic(newPlot);
    Step();
    EXPECT_FALSE(scaffoldHandle);
    EXPECT_FALSE(decorationHandle);
    EXPECT_EQ(view->GetConstructionSite(First), nullptr);
    EXPECT_EQ(view->GetDecoration(tree), nullptr);
    EXPECT_EQ(newPlot.Parent(), view->buildingContainer.Get());
}

TEST_F(QuarterViewTest, TheColliderSpansTheLayoutFromTheCornerAndTheBadgeFallsBackToTheQuartersWidth)
{
    // The layout starts at the corner, so the centre lies at half of each side: 6 by 9 gives 3 and
    // 4.5.
    view->SetQuarterColliderDimensions({6, 9});
    EXPECT_EQ(view->quarterCollider->center, Vector3(3, 2, 4.5f));
    EXPECT_EQ(view->quarterCollider->size, Vector3(6, 4, 9));

    QuarterDefinition definition;
    definition.Width = 3;
    // Handed over before the graphic, so the width is known when the graphic turns out to have no
    // anchor and the badge goes to x = 3.
    view->UpdateQuarterVO(std::make_shared<QuarterVO>(definition), definition);
    view->SetQuarterGraphic(SceneObject::Create("Plot without an anchor"));
    EXPECT_EQ(view->upgradeNotificationContainer->LocalPosition(), Vector3(3, 0, 0));
}

} // namespace

} // namespace Testing
