#pragma once

#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Sorts the particles and trails below it in front of its canvas, or with a negative order behind it.
class AdjustParticleRenderOrderToCurrentCanvas final : public Engine::Component {
public:
    int additionalSortingOrder = 0;

protected:
    void Start() override;
};

} // namespace Zavrinto::Game
