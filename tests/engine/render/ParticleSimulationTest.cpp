/*
 * Steps a particle simulation without an engine or a picture and checks how many particles live
 * and where they are. Each test restarts a simulation and then advances it with settings and the
 * emitter's matrix, which are passed in anew at each step.
 */
#include "engine/render/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ParticleSimulationTest, EmitsItsBurstAndRateWithinItsLimits)
{
    struct Case {
        ParticleSettings Settings;
        std::size_t LivingAfterTwoSeconds;
        bool Alive;
    };
    // Without looping, 3 at once and 8 over one second make 11, and a second round makes 22. The
    // third case stops at its limit of 5. In the last, double speed ends a lifetime of 3 after 1.5
    // seconds.
    const Case cases[] = {
        {{.RatePerSecond = 8, .Burst = 3, .StartLifetime = 9}, 11, true},
        {{.Loop = true, .RatePerSecond = 8, .Burst = 3, .StartLifetime = 9}, 22, true},
        {{.Burst = 50, .MaxParticles = 5, .StartLifetime = 9}, 5, true},
        {{.SimulationSpeed = 2, .Burst = 3, .StartLifetime = 3}, 0, false},
    };
    for (const Case& tested : cases) {
        ParticleSimulation simulation(1);
        simulation.Restart();
        // 64 steps of 1/32 are exactly 2 seconds, with no rounding in binary.
        for (int frame = 0; frame < 64; ++frame)
            simulation.Advance(tested.Settings, 1.0f / 32, Matrix4x4(1));
        EXPECT_EQ(simulation.Particles().size(), tested.LivingAfterTwoSeconds);
        EXPECT_EQ(simulation.IsAlive(), tested.Alive);
    }
}

TEST(ParticleSimulationTest, WorldParticlesStartInTheEmittersShapeAndStayBehind)
{
    const ParticleSettings settings{
        .Space = SimulationSpace::World, .Burst = 20, .ShapeScale = {4, 0, 0}, .StartSpeed = 0};
    ParticleSimulation simulation(1);
    simulation.Restart();
    simulation.Advance(settings, 0.1f, Trs({10, 0, 0}, NoRotation, Vector3(1)));
    // The emitter returns to the origin, while the particles have to stay between 8 and 12, which
    // is 4 wide around 10.
    simulation.Advance(settings, 0.1f, Matrix4x4(1));

    // Stops here if there are none, as minmax needs at least one element.
    ASSERT_EQ(simulation.Particles().size(), 20u);
    const auto [left, right] =
        std::ranges::minmax(simulation.Particles(), {}, [](const Particle& particle) { return particle.Position.x; });
    EXPECT_NEAR(left.Position.x, 8.5f, 0.5f);
    EXPECT_NEAR(right.Position.x, 11.5f, 0.5f);
}

} // namespace
} // namespace Engine
