#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Flexible fits as many columns as its width allows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Puts its children into cells of one size, row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout(int axis) override;

protected:
    LayoutSizes CalculateSizes(int axis) const override;

private:
    /// Columns and rows in use.
    Vector2Int CountCells(int children) const;
    int ColumnsAllowed(int children) const;
    float SpanOf(int axis, int cells) const;
};

} // namespace Engine
