/*
 * Checks where layout groups and fitters put their children, and that layout runs when and where
 * something changed. Tests fill the shared 400 x 100 panel with sized items, run the layout
 * through a Step or a forced rebuild, and compare pixel rectangles or sizes. Positions count from
 * the panel's lower left corner, while rows, columns and grids fill from the top.
 */
#include "engine/ui/Text.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "tests/engine/ui/ControlFixture.h"

namespace Testing {
namespace {

using namespace Engine;

// Counts layout calls on its object, whichever axis they are for.
struct CountingController : LayoutController {
    void SetLayout(int) override { ++passes; }
    int passes = 0;
};

class LayoutTest : public ControlFixture {
protected:
    static LayoutElement& Item(SceneObject& parent, float width, float height)
    {
        auto& element = Box(parent).AddComponent<LayoutElement>();
        element.SetPreferredWidth(width);
        element.SetPreferredHeight(height);
        return element;
    }

    SceneObject& panel = Box(canvas, {0, 0, 400, 100});
};

TEST_F(LayoutTest, ARowAlignsThenSharesOutThenShrinks)
{
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.padding = {.Left = 10, .Right = 30};
    row.spacing = 20;
    row.childAlignment = ChildAlignment::MiddleCenter;
    LayoutElement& first = Item(panel, 100, 40);
    LayoutElement& second = Item(panel, 100, 300);
    Step();
    // Padding leaves 360, and the items with their spacing take 220. Half of the remaining 140
    // goes in front: 10 + 70 = 80. The second item wants a height of 300 but is cut to the panel's
    // 100.
    EXPECT_THAT(OnScreen(first.Object()), IsRect(80, 30, 100, 40));
    EXPECT_THAT(OnScreen(second.Object()), IsRect(200, 0, 100, 100));

    second.SetFlexibleWidth(1);
    Step();
    // The flexible item takes all that is left, 360 - 100 - 20 = 240, so there is no slack to
    // align and the row starts at the padding.
    EXPECT_THAT(OnScreen(second.Object()), IsRect(130, 0, 240, 100));

    // The items now want 1100 but get 340. The minimum keeps the first at 100, so the second bears
    // the whole cut.
    first.SetMinWidth(100);
    second.SetPreferredWidth(1000);
    Step();
    EXPECT_THAT(OnScreen(first.Object()), IsRect(10, 30, 100, 40));
    EXPECT_THAT(OnScreen(second.Object()), IsRect(130, 0, 240, 100));
}

TEST_F(LayoutTest, AFittedColumnFollowsRowsThatComeAndGo)
{
    panel.AddComponent<VerticalLayoutGroup>().spacing = 5;
    panel.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    LayoutElement& hidden = Item(panel, 10, 10);
    LayoutElement& ignored = Item(panel, 10, 20);
    LayoutElement& destroyed = Item(panel, 10, 40);
    Item(panel, 10, 80);
    // Rebuilds at once instead of stepping a frame, so an object marked by Destroy is still
    // present when the column is measured.
    const auto height = [&] {
        LayoutRebuilder::ForceUpdateLayouts();
        return RectTransform::Of(panel).Size().y;
    };
    // 10 + 20 + 40 + 80 plus three gaps of 5. A row that drops out takes its gap along: 150 is 20
    // + 40 + 80 plus two gaps.
    EXPECT_EQ(height(), 165);
    hidden.Object().SetActive(false);
    EXPECT_EQ(height(), 150);
    ignored.SetIgnoreLayout(true);
    EXPECT_EQ(height(), 125);
    destroyed.Object().Destroy();
    Item(panel, 10, 1);
    EXPECT_EQ(height(), 86) << "a row that is about to go takes no room";
}

TEST_F(LayoutTest, WrappedTextInNestedGroupsGetsItsHeightInOneFrame)
{
    panel.AddComponent<VerticalLayoutGroup>();
    panel.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    SceneObject& row = Box(panel);
    row.AddComponent<HorizontalLayoutGroup>();
    auto& label = row.CreateChild("Label").AddComponent<Text>();
    label.SetText("Short");
    Step();
    const float oneLine = OnScreen(panel).Height;

    label.SetText("A sentence that is far too long to fit into a single line of this panel");
    // The text's height depends on the width the outer groups give it, so widths must be settled
    // through both levels before heights, all within this one Step.
    Step();
    EXPECT_GT(OnScreen(panel).Height, 2.5f * oneLine);
    EXPECT_FALSE(label.IsOverflowing());
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrItsConstraint)
{
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {120, 30};
    grid.spacing = {20, 5};
    for (int index = 0; index < 5; ++index)
        Box(panel);
    Step();
    // Three cells fit exactly: 3 * 120 + 2 * 20 = 400. Child 4 is thus the second cell of the
    // second row, at x = 120 + 20 and y = 100 - 35 - 30.
    EXPECT_THAT(OnScreen(panel.Child(4)), IsRect(140, 35, 120, 30));
    EXPECT_EQ(grid.PreferredSize(1), 65);

    grid.constraint = GridConstraint::FixedColumnCount;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid.GetRectTransform());
    // With two columns, child 4 opens the third row: y = 100 - 2 * 35 - 30 = 0.
    EXPECT_THAT(OnScreen(panel.Child(4)), IsRect(0, 0, 120, 30));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent)
{
    auto& fitter = Box(panel).AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectMode::EnvelopeParent;
    fitter.SetAspectRatio(2);
    Step();
    // Covering 400 x 100 at a ratio of 2 takes 400 x 200, centred so that 50 pixels stick out
    // above and below.
    EXPECT_THAT(OnScreen(fitter.Object()), IsRect(0, -50, 400, 200));

    fitter.aspectMode = AspectMode::FitInParent;
    RectTransform::Of(panel).SetOffsets({0, 0}, {100, 100});
    Step();
    // Fitting into 100 x 100 instead gives 100 x 50, with 25 pixels free on either side.
    EXPECT_THAT(OnScreen(fitter.Object()), IsRect(0, 25, 100, 50));
}

TEST_F(LayoutTest, OnlyTheChangedGroupIsRebuilt)
{
    SceneObject& other = Box(canvas);
    other.AddComponent<VerticalLayoutGroup>();
    panel.AddComponent<VerticalLayoutGroup>();
    LayoutElement& item = Item(panel, 10, 10);
    auto& changed = panel.AddComponent<CountingController>();
    auto& untouched = other.AddComponent<CountingController>();
    Step();
    // The first Step lays out everything, so the counts start afresh before the idle frames.
    changed.passes = untouched.passes = 0;
    Step(3);
    EXPECT_EQ(changed.passes, 0);

    item.SetPreferredHeight(20);
    Step();
    EXPECT_GT(changed.passes, 0);
    EXPECT_EQ(untouched.passes, 0);
}

} // namespace
} // namespace Testing
