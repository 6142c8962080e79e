#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"

#include <vector>

namespace Engine {

/// A value drawn anew for each particle. One number makes a constant.
struct ParticleRange {
    constexpr ParticleRange(float constant = 0) : Min(constant), Max(constant) {}
    constexpr ParticleRange(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// Where particles start, within ShapeScale. Sphere and Circle (in the xy plane) throw them outwards, and Box along
/// Direction.
enum class ParticleShape { Box, Sphere, Circle };
enum class SimulationSpace { Local, World };

/// What an emitter throws and how it moves. Lengths are in the emitter's units, angles in degrees, times in seconds.
struct ParticleSettings {
    float Duration = 1;
    bool Loop = false;
    float SimulationSpeed = 1;
    /// In World, particles stay behind when the emitter moves.
    SimulationSpace Space = SimulationSpace::Local;

    float RatePerSecond = 0;
    /// Thrown at the start of each loop.
    int Burst = 0;
    int MaxParticles = 256;

    ParticleShape Shape = ParticleShape::Box;
    Vector3 ShapeScale{0, 0, 0};
    Vector3 Direction{0, 1, 0};
    /// How far a particle's heading may stray.
    float SpreadAngle = 0;

    ParticleRange StartLifetime = 1;
    ParticleRange StartSpeed = 1;
    ParticleRange StartSize = 1;
    ParticleRange StartRotation = 0;
    ParticleRange Spin = 0;
    /// Each particle takes one of these.
    std::vector<Color> StartColors{Colors::White};

    Vector3 Gravity{0, 0, 0};
    /// The rate at which speed decays.
    float Drag = 0;
    /// The size at the end of a life, as a factor.
    float EndSize = 1;
    /// The shares of a life spent fading.
    float FadeIn = 0;
    float FadeOut = 0.3f;
};

struct Particle {
    /// In the simulation's space.
    Vector3 Position;
    Vector3 Velocity;
    /// The side of its square as of now, in the emitter's units.
    float Size = 1;
    float Rotation = 0;
    /// As of now.
    Color Tint;

    float Age = 0;
    float Lifetime = 1;
    float Spin = 0;
    float StartSize = 1;
    float StartAlpha = 1;
};

/// The living particles of one emitter. It knows nothing of scenes or drawing, and has a generator of its own so that
/// effects never disturb the game's random numbers.
class ParticleSimulation {
public:
    explicit ParticleSimulation(std::uint64_t seed) : _random(seed) {}

    /// Emits from the start of the duration; living particles stay.
    void Restart();
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// `emitterToWorld` matters only in SimulationSpace::World.
    void Advance(const ParticleSettings& settings, float seconds, const Matrix4x4& emitterToWorld);

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    int CountDue(const ParticleSettings& settings, float seconds);
    Particle Spawn(const ParticleSettings& settings, const Matrix4x4& emitterToSpace);
    float Draw(ParticleRange range) { return _random.Range(range.Min, range.Max); }
    Vector3 InsideUnitCube();
    Vector3 InsideUnitSphere();

    Random _random;
    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _burstDue = false;
};

} // namespace Engine
