#include "content/theme/Containers.h"

#include "content/theme/LayoutParts.h"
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

Piece Scroller(const Piece& content, int axis)
{
    const auto addContent = [content, axis](ScrollView& scroll) {
        SceneObject& object = content.Build(scroll.Object());
        if (object.Name() == "Column" || object.Name() == "Row" || object.Name() == "Grid")
            object.SetName("Content");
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
    return Piece("List").Touchable().Clipped().Grow().GrowHeight().With<ScrollView>(addContent);
}

} // namespace

Piece EmptyColumn()
{
    return Piece("Column").With<VerticalLayoutGroup>().Gap(Theme::Gap).Align(Anchor::Center);
}

Piece EmptyRow()
{
    return Piece("Row").With<HorizontalLayoutGroup>().Gap(Theme::Gap).Align(Anchor::Center);
}

Piece EmptyStack()
{
    return Piece("Stack").With<StackLayoutGroup>().Align(Anchor::Center);
}

Piece EmptyBubble()
{
    constexpr Theme::SurfaceStyle Style{.Fill = Theme::Cream, .Shadow = 18};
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

Piece Grid(int columns, Vector2 cellSize)
{
    const auto configure = [=](GridLayoutGroup& grid) {
        grid.cellSize = cellSize;
        grid.constraint = GridConstraint::FixedColumnCount;
        grid.constraintCount = columns;
    };
    return Piece("Grid").With<GridLayoutGroup>(configure).Gap(Theme::Gap).Align(Anchor::Top);
}

Piece ScrollList(const Piece& content)
{
    return Scroller(content, 1);
}

Piece ScrollRow(const Piece& content)
{
    return Scroller(content, 0);
}

Piece Spacer()
{
    return Piece("Spacer").With<LayoutElement>([](LayoutElement& room) {
        if (room.Object().Parent()->GetComponent<HorizontalLayoutGroup>())
            room.SetFlexibleWidth(1);
        else
            room.SetFlexibleHeight(1);
    });
}

Piece Space(float size)
{
    return Piece("Space").With<LayoutElement>([size](LayoutElement& room) {
        room.SetFixedSize(room.Object().Parent()->GetComponent<HorizontalLayoutGroup>() ? 0 : 1, size);
    });
}

Piece Divider()
{
    return Shape(Theme::Pill(Theme::Tan.WithAlpha(0.6f))).Named("Divider").Height(5).Grow();
}

} // namespace Zavrinto::Content
