#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"
#include "zavcore/ui/IUiData.h"
#include <array>
#include <functional>

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Game {

/// What the vignette leaves uncovered.
struct VignetteEffectUiData : Core::IUiData {
    /// Wins over the supplier.
    Engine::Handle<Engine::RectTransform> RectTransform;
    float MaskSizeMultiplier = 1;
    /// The target's bottom left, top left, top right and bottom right on the screen; asked every frame.
    std::function<std::array<Engine::Vector3, 4>()> ScreenCornersSupplier;
    /// Null for the default mask.
    Engine::TexturePtr MaskTexture;
    /// In seconds.
    float DelayBeforeShow = 0;
};

} // namespace Zavrinto::Game
