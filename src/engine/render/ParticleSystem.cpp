/*
 * Ties a particle simulation to an object and draws it as camera-facing squares. Enabling may
 * restart it, LateUpdate advances it, and CollectCalls turns the current particles into one buffer
 * and one draw call per camera. Particle positions may be in the object's space or the world's, so
 * bounds and drawing both go through SpaceToWorld.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

struct DefaultParticleMaterial {
    MaterialPtr Instance = Material::Create("Particle");
};

} // namespace

// Seeding with the instance's id gives systems with equal settings different particles.
ParticleSystem::ParticleSystem() : _simulation(InstanceId()), _buffer(Mesh::NewBuffer())
{
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

void ParticleSystem::Play()
{
    // The simulations are reached directly rather than through Play, which would walk the same
    // children again at each level.
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_simulation.Restart();
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_simulation.StopEmitting();
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_simulation.Clear();
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (playOnEnable)
        _simulation.Restart();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    _simulation.StopEmitting();
    // Without this, the old particles would reappear where they were when the system is enabled
    // again.
    _simulation.Clear();
}

void ParticleSystem::LateUpdate()
{
    // A system that neither emits nor has particles skips the step.
    if (_simulation.IsAlive())
        _simulation.Advance(settings, Time::DeltaTime(), Object().LocalToWorld());
}

Matrix4x4 ParticleSystem::SpaceToWorld() const
{
    // World particles already have world positions, so the object's matrix would move them twice.
    return settings.Space == SimulationSpace::World ? Matrix4x4(1) : Object().LocalToWorld();
}

float ParticleSystem::WorldScale() const
{
    // The length of the matrix's y column stands for the whole scale, so an object stretched along
    // x alone does not enlarge its particles.
    return glm::length(Vector3(Object().LocalToWorld()[1]));
}

Bounds ParticleSystem::WorldBounds() const
{
    if (Particles().empty())
        return {Object().Position(), Vector3(0)};
    // Starts at a particle rather than at zero, which would draw the origin into the box.
    Bounds centers{Particles().front().Position, Vector3(0)};
    float largest = 0;
    for (const Particle& particle : Particles()) {
        centers.Encapsulate(particle.Position);
        largest = std::max(largest, particle.Size);
    }
    Bounds bounds = centers.Transformed(SpaceToWorld());
    // A square of side s, however turned, reaches s * √2 / 2 from its centre, so the box grows by
    // s * √2 in full: about 2.83 for a side of 2.
    bounds.Size += largest * WorldScale() * glm::root_two<float>();
    return bounds;
}

void ParticleSystem::CollectCalls(const Camera& camera, std::vector<DrawCall>& calls)
{
    if (!drawnByCameras || Particles().empty())
        return;
    const Matrix4x4 toWorld = SpaceToWorld();
    const Quaternion facing = camera.Object().Rotation();
    const float scale = WorldScale();
    const MeshPtr quad = Mesh::Quad();

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : Particles()) {
        // The vertex count is read before this particle's corners are added: the quad has four, so
        // the second particle's indices start at 4.
        for (const std::uint32_t index : quad->Triangles())
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
        const Vector3 center = toWorld * Vector4(particle.Position, 1);
        // The roll is applied first, about the view axis, so the square spins but stays facing the
        // camera.
        const Quaternion rotation = facing * AngleAxis(particle.Rotation, Axis::Forward);
        for (MeshVertex corner : quad->Vertices()) {
            // Corners are laid out in world space, which is why the call below is given no
            // transform of its own.
            corner.Position = center + rotation * corner.Position * (particle.Size * scale);
            corner.Color = particle.Tint.Packed();
            vertices.push_back(corner);
        }
    }
    // Refilled on each call, because the corners depend on this camera's rotation.
    _buffer.Set(vertices, indices);

    const MaterialPtr material = SharedMaterial();
    calls.push_back(NewCall(_buffer, material ? *material : *Global<DefaultParticleMaterial>().Instance));
}

} // namespace Engine
