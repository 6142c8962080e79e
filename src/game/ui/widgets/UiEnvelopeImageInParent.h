#pragma once

#include "engine/ui/layout/AspectRatioFitter.h"

namespace Zavrinto::Game {

/// A fitter that takes its ratio from the sprite of the image on its object.
class UiEnvelopeImageInParent final : public Engine::AspectRatioFitter {
public:
    void SetLayout(int axis) override;

protected:
    void OnEnable() override;

private:
    void TakeSpriteAspect();
};

} // namespace Zavrinto::Game
