#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Engine {

enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,    ///< as large as fits inside the parent
    EnvelopeParent, ///< as small as covers the parent
};

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter : public LayoutController {
public:
    AspectMode aspectMode = AspectMode::None;

    float AspectRatio() const { return _aspectRatio; }
    /// A ratio that is not a positive number is ignored.
    void SetAspectRatio(float ratio);

    void SetLayout(int axis) override;

private:
    void FitToParent();

    float _aspectRatio = 1;
};

} // namespace Engine
