/*
 * Sorts children into equal cells by index and derives the grid's own size from the number of
 * cells in use. The column count comes first and the rows follow from it. In a flexible grid the
 * columns depend on the current width, so its height is right only once the width is settled.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Keeps a row that fits exactly from losing a cell to rounding.
constexpr float FitTolerance = 0.01f;

int DivideRoundingUp(int count, int divisor)
{
    // 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    return (count + divisor - 1) / divisor;
}

} // namespace

void GridLayoutGroup::SetLayout(int axis)
{
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const Vector2Int cells = CountCells(count);
    const float start = StartOffset(axis, SpanOf(axis, cells[axis]));
    for (int index = 0; index < count; ++index) {
        // With 3 columns, index 4 lands in column 1 of row 1. The column count is zero only
        // without children, and then the loop does not run.
        const int cell = axis == 0 ? index % cells.x : index / cells.x;
        const float inset = start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]);
        children[index]->SetInsetAndSize(axis, inset, cellSize[axis]);
    }
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) const
{
    const int count = static_cast<int>(LayoutChildren().size());
    const auto sizeOf = [&](int cells) { return padding.Total(axis) + SpanOf(axis, cells); };
    // Its width is not settled yet: a flexible grid can do with one column, and would like a single row.
    if (axis == 0 && constraint == GridConstraint::Flexible)
        return {.Min = sizeOf(std::min(count, 1)), .Preferred = sizeOf(count)};

    const float size = sizeOf(CountCells(count)[axis]);
    return {.Min = size, .Preferred = size};
}

Vector2Int GridLayoutGroup::CountCells(int children) const
{
    if (children == 0)
        return {0, 0};
    const int columns = Clamp(ColumnsAllowed(children), 1, children);
    return {columns, DivideRoundingUp(children, columns)};
}

int GridLayoutGroup::ColumnsAllowed(int children) const
{
    if (constraint == GridConstraint::FixedColumnCount)
        return constraintCount;
    if (constraint == GridConstraint::FixedRowCount)
        return DivideRoundingUp(children, std::max(constraintCount, 1));
    // A row has one gap fewer than cells, hence the extra spacing: 320 wide with cells of 100 and
    // gaps of 10 gives 330.01 / 110, so 3 columns.
    return FloorToInt((InnerSize(0) + spacing.x + FitTolerance) / (cellSize.x + spacing.x));
}

float GridLayoutGroup::SpanOf(int axis, int cells) const
{
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

} // namespace Engine
