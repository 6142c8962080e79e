#pragma once

#include "engine/render/ParticleSimulation.h"
#include "engine/render/Renderer.h"
#include "engine/render/VertexBuffer.h"

namespace Engine {

/// An emitter whose particles are drawn as squares facing the camera, scaled with their object. Without a material
/// they are soft discs. Play, Stop and Clear also reach the systems below this one; deactivating clears it.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings settings;
    bool playOnEnable = true;
    /// Off where something else, such as a canvas, draws Particles().
    bool drawnByCameras = true;

    ParticleSystem();

    /// Restarts the emission.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return _simulation.IsAlive(); }

    const std::vector<Particle>& Particles() const { return _simulation.Particles(); }
    /// From a particle's position to the world.
    Matrix4x4 SpaceToWorld() const;

    Bounds WorldBounds() const override;
    void CollectCalls(const Camera& camera, std::vector<DrawCall>& calls) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float WorldScale() const;

    ParticleSimulation _simulation;
    VertexBuffer _buffer;
};

} // namespace Engine
