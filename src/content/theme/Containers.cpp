/*
 * Makes the containers by putting a layout group on a named Element and then setting gap, padding
 * and alignment, which need that group to exist. Children are added after it, so Spacer and Space
 * can ask their parent, while being built, which way it runs. Scroller wraps an Element in a
 * clipped list and stretches it across the axis that does not scroll.
 */
#include "content/theme/Containers.h"

#include "content/theme/LayoutHelpers.h"
#include "content/theme/Pictures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

Element Scroller(const Element& content, int axis)
{
    const auto addContent = [content, axis](ScrollView& scroll) {
        SceneObject& object = content.Build(scroll.Object());
        // A name the caller chose is kept; the default ones become "Content".
        if (object.Name() == "Column" || object.Name() == "Row" || object.Name() == "Grid")
            object.SetName("Content");
        // Along the scrolling axis the content is as long as its children need, and across it the
        // anchors below stretch it to the list's size.
        auto& fitter = object.GetOrAddComponent<ContentSizeFitter>();
        (axis == 0 ? fitter.horizontalFit : fitter.verticalFit) = FitMode::PreferredSize;

        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors(axis == 0 ? Anchor::BottomLeft : Anchor::TopLeft,
                        axis == 0 ? Anchor::TopLeft : Anchor::TopRight);
        rect.SetPivot(axis == 0 ? Anchor::Left : Anchor::Top);
        rect.SetOffsets({0, 0}, {0, 0});
        scroll.content = &rect;
        scroll.horizontal = axis == 0;
        scroll.vertical = axis == 1;
    };
    return Element("List").Touchable().Clipped().Grow().GrowHeight().With<ScrollView>(addContent);
}

} // namespace

Element EmptyColumn()
{
    return Element("Column").With<VerticalLayoutGroup>().Gap(Theme::Gap).Align(Anchor::Center);
}

Element EmptyRow()
{
    return Element("Row").With<HorizontalLayoutGroup>().Gap(Theme::Gap).Align(Anchor::Center);
}

Element EmptyStack()
{
    return Element("Stack").With<StackLayoutGroup>().Align(Anchor::Center);
}

Element EmptyBubble()
{
    constexpr Theme::SurfaceStyle Style{.Fill = Theme::Cream, .Shadow = 18};
    // The tail's centre is 10 below the edge: with a height of 36 it hangs 28 out and overlaps the
    // bubble by 8. Being placed, it takes no room in the column.
    return Column(Picture(Shapes::Triangle(), 56, 36)
                      .Named("Tail")
                      .Colored(Style.Fill)
                      .Straddle(Anchor::Bottom, {0, -10})
                      .Rotated(180))
        .Named("Bubble")
        .Background(Style)
        .Padding(Theme::Gap, 18)
        .Gap(Theme::SmallGap);
}

Element Grid(int columns, Vector2 cellSize)
{
    const auto configure = [=](GridLayoutGroup& grid) {
        grid.cellSize = cellSize;
        grid.constraint = GridConstraint::FixedColumnCount;
        grid.constraintCount = columns;
    };
    return Element("Grid").With<GridLayoutGroup>(configure).Gap(Theme::Gap).Align(Anchor::Top);
}

Element ScrollList(const Element& content)
{
    return Scroller(content, 1);
}

Element ScrollRow(const Element& content)
{
    return Scroller(content, 0);
}

Element Spacer()
{
    return Element("Spacer").With<LayoutElement>([](LayoutElement& room) {
        // A parent without a HorizontalLayoutGroup counts as a column.
        if (room.Object().Parent()->GetComponent<HorizontalLayoutGroup>())
            room.SetFlexibleWidth(1);
        else
            room.SetFlexibleHeight(1);
    });
}

Element Space(float size)
{
    return Element("Space").With<LayoutElement>([size](LayoutElement& room) {
        // Axis 0 is the width, for a row, and 1 the height.
        room.SetFixedSize(room.Object().Parent()->GetComponent<HorizontalLayoutGroup>() ? 0 : 1, size);
    });
}

Element Divider()
{
    return Shape(Theme::Pill(Theme::Tan.WithAlpha(0.6f))).Named("Divider").Height(5).Grow();
}

} // namespace Zavrinto::Content
