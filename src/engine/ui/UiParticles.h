#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

/// Draws the particle system on its object as part of the canvas: in hierarchy order, faded and masked with the rest,
/// and in canvas units. It adds the system when there is none.
class UiParticles final : public Graphic {
public:
    /// Null for a soft disc.
    std::shared_ptr<const Sprite> sprite;

    ParticleSystem& System() const { return *_system; }
    const Sprite* MainSprite() const override { return _drawnSprite.get(); }

protected:
    void OnAttached() override;
    void LateUpdate() override;
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Handle<ParticleSystem> _system;
    std::shared_ptr<const Sprite> _drawnSprite;
    bool _showsParticles = false;
};

} // namespace Engine
