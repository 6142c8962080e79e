/*
 * Moves, ages and spawns the particles of one emitter. Advance first steps the living ones and
 * erases the dead, then asks CountDue how many are due and lets Spawn make them while there is
 * room. Emission depends on the time within the current duration, a fraction of a particle carried
 * between steps, and a pending burst, all reset by Restart. Positions and velocities are in the
 * emitter's space or the world's, as the settings say.
 */
#include "engine/render/ParticleSimulation.h"

namespace Engine {

namespace {

// Keeps lifetimes and durations above zero, since both are divided by.
constexpr float ShortestTime = 1e-3f;

void Age(Particle& particle, const ParticleSettings& settings)
{
    const float life = particle.Age / particle.Lifetime;
    const float fadeIn = settings.FadeIn > 0 ? Clamp01(life / settings.FadeIn) : 1;
    // With FadeOut 0.3, a particle at 0.85 of its life has (1 - 0.85) / 0.3 = 0.5 of its alpha
    // left. A share of 0 means no fade and avoids the division.
    const float fadeOut = settings.FadeOut > 0 ? Clamp01((1 - life) / settings.FadeOut) : 1;
    particle.Size = particle.StartSize * Lerp(1.0f, settings.EndSize, life);
    particle.Tint.A = particle.StartAlpha * fadeIn * fadeOut;
}

} // namespace

void ParticleSimulation::Restart()
{
    _time = 0;
    _owed = 0;
    _emitting = true;
    _burstDue = true;
}

void ParticleSimulation::Advance(const ParticleSettings& settings, float seconds, const Matrix4x4& emitterToWorld)
{
    seconds *= settings.SimulationSpeed;
    const Matrix4x4 emitterToSpace = settings.Space == SimulationSpace::World ? emitterToWorld : Matrix4x4(1);
    // Gravity is in the emitter's units, so in world space it grows with the emitter's scale,
    // measured along y, but does not turn with it.
    const Vector3 gravity = settings.Gravity * glm::length(Vector3(emitterToSpace[1]));
    // Exponential decay makes two half steps slow a particle as much as one whole step.
    const float keptSpeed = std::exp(-settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + gravity * seconds) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        Age(particle, settings);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    // Newcomers are added after the move, so they are first seen where they start, at age 0. Those
    // that find no room are dropped, not made up for later.
    for (int due = CountDue(settings, seconds); due > 0 && std::ssize(_particles) < settings.MaxParticles; --due)
        _particles.push_back(Spawn(settings, emitterToSpace));
}

int ParticleSimulation::CountDue(const ParticleSettings& settings, float seconds)
{
    if (!_emitting)
        return 0;
    const float duration = std::max(settings.Duration, ShortestTime);
    const int burst = std::exchange(_burstDue, false) ? settings.Burst : 0;
    // Without looping, time past the end of the duration emits nothing.
    _owed += settings.RatePerSecond * (settings.Loop ? seconds : std::min(seconds, duration - _time));
    // Whole particles are emitted and the fraction waits: at 10 per second, a step of 0.25 s owes
    // 2.5, emits 2 and keeps 0.5, so the next one emits 3.
    const int steady = FloorToInt(_owed);
    _owed -= static_cast<float>(steady);

    _time += seconds;
    if (_time >= duration) {
        // The overshoot carries into the next loop, whose burst comes with the next step. A step
        // longer than several durations still leaves one burst due.
        _time = std::fmod(_time, duration);
        _emitting = settings.Loop;
        _burstDue = settings.Loop;
    }
    return burst + steady;
}

Particle ParticleSimulation::Spawn(const ParticleSettings& settings, const Matrix4x4& emitterToSpace)
{
    Vector3 offset;
    switch (settings.Shape) {
    case ParticleShape::Box: offset = InsideUnitCube(); break;
    case ParticleShape::Sphere: offset = InsideUnitSphere(); break;
    case ParticleShape::Circle: offset = Vector3(_random.InsideUnitCircle(), 0); break;
    }
    const Vector3 heading = Normalized(settings.Shape == ParticleShape::Box ? settings.Direction : offset);
    // A cross product with a random vector gives a random axis at right angles to the heading, so
    // the stray tilts it to any side.
    const Vector3 axis = Normalized(glm::cross(heading, InsideUnitSphere()));
    const Quaternion stray = glm::angleAxis(glm::radians(_random.Range(0.0f, settings.SpreadAngle)), axis);

    Particle particle;
    // Offsets run from -1 to 1, so halving makes ShapeScale the full width: 4 spans -2 to 2.
    particle.Position = emitterToSpace * Vector4(offset * settings.ShapeScale / 2.0f, 1);
    // The fourth component of 0 leaves out the emitter's position but keeps its rotation and
    // scale.
    particle.Velocity = emitterToSpace * Vector4(stray * heading * Draw(settings.StartSpeed), 0);
    particle.Lifetime = std::max(Draw(settings.StartLifetime), ShortestTime);
    particle.StartSize = Draw(settings.StartSize);
    particle.Rotation = Draw(settings.StartRotation);
    particle.Spin = Draw(settings.Spin);
    if (!settings.StartColors.empty())
        particle.Tint = settings.StartColors[_random.Range(0, static_cast<int>(settings.StartColors.size()))];
    particle.StartAlpha = particle.Tint.A;
    // Sets the size and alpha for age 0, so a particle with a fade-in starts out invisible.
    Age(particle, settings);
    return particle;
}

Vector3 ParticleSimulation::InsideUnitCube()
{
    // Braces fix the order of the three draws, so a seed gives the same points whatever the
    // compiler.
    return Vector3{_random.Value(), _random.Value(), _random.Value()} * 2.0f - 1.0f;
}

// Redraws points from the cube's corners until one falls within the sphere, which keeps the spread
// even.
Vector3 ParticleSimulation::InsideUnitSphere()
{
    Vector3 point = InsideUnitCube();
    while (glm::dot(point, point) > 1)
        point = InsideUnitCube();
    return point;
}

} // namespace Engine
