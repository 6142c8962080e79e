#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its rectangle, around the pivot, to what the layout group, text or image on its object wants.
class ContentSizeFitter final : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
};

} // namespace Engine
