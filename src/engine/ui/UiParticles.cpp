/*
 * Turns the live particles of a ParticleSystem into quads of a canvas graphic. OnAttached finds or
 * adds the system and takes it away from the cameras. LateUpdate then marks the mesh dirty while
 * there is something to show, and the rebuild in OnPopulateMesh reads the particles afresh.
 */
#include "engine/ui/UiParticles.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

struct SoftDisc {
    static constexpr int Side = 64;

    static void Paint(Texture& pixels)
    {
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float radius = glm::length((Vector2(x, y) + 0.5f) / (Side / 2.0f) - 1.0f);
                // Solid up to half the radius, then fading: 0.75 of the way out gives alpha 0.5,
                // and the corners are clear.
                pixels.SetPixel(x, y, Colors::White.WithAlpha(1 - glm::smoothstep(0.5f, 1.0f, radius)));
            }
        }
    }

    SpritePtr Picture = Sprite::Painted("SoftDisc", {Side, Side}, Paint);
};

} // namespace

void UiParticles::OnAttached()
{
    Graphic::OnAttached();
    SetRaycastTarget(false);
    _system = &Object().GetOrAddComponent<ParticleSystem>();
    _system->drawnByCameras = false;
}

void UiParticles::LateUpdate()
{
    // _showsParticles tells what the last mesh drew, so one more rebuild follows the last
    // particle's end and clears its quad.
    if (_showsParticles || _system->IsPlaying())
        SetVerticesDirty();
}

void UiParticles::OnPopulateMesh(VertexHelper& mesh)
{
    _drawnSprite = sprite ? sprite : Global<SoftDisc>().Picture;
    _showsParticles = !_system->Particles().empty();
    const Matrix4x4 toLocal = glm::inverse(Object().LocalToWorld()) * _system->SpaceToWorld();
    for (const Particle& particle : _system->Particles()) {
        const Vector2 centre = toLocal * Vector4(particle.Position, 1);
        const float angle = glm::radians(particle.Rotation);
        // Size is the full side: at size 10 without rotation, corner(0, 0) lies at centre minus
        // (5, 5).
        const Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * particle.Size;
        const Vector2 up{-right.y, right.x};
        const auto corner = [&](float u, float v) {
            const Vector2 position = centre + right * (u - 0.5f) + up * (v - 0.5f);
            return UiVertex{.Position = {position, 0}, .Color = particle.Tint * GetColor(), .Uv0 = {u, v}};
        };
        mesh.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
}

} // namespace Engine
