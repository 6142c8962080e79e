/*
 * Animates a label by changing its vertices: Update advances one clock and marks the vertices
 * dirty, and ModifyMesh derives each letter's scale, height and alpha from that clock and from the
 * letter's number and count in Uv3. Nothing accumulates in the mesh.
 */
#include "engine/ui/TextEffect.h"

#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

/// From 0 to 1 by way of about 1.2.
float Overshoot(float t)
{
    constexpr float Swing = 2.6f;
    const float rest = t - 1;
    // Halfway, at 0.5, it is 1 + 0.25 * (3.6 * -0.5 + 2.6) = 1.2.
    return 1 + rest * rest * ((Swing + 1) * rest + Swing);
}

float LetterCount(Graphic* label)
{
    const auto vertices = label ? label->GetMesh().Vertices() : std::span<const UiVertex>();
    return vertices.empty() ? 0 : vertices.front().Uv3.y;
}

} // namespace

void TextEffect::PlayAnimation(Callback<> onFinished)
{
    _onFinished = std::move(onFinished);
    _time = 0;
    _playing = true;
    SetVerticesDirty();
}

void TextEffect::ResetAnimation()
{
    _onFinished = nullptr;
    _time.reset();
    _playing = false;
    SetVerticesDirty();
}

void TextEffect::Update()
{
    if (!_playing)
        return;
    const float letters = LetterCount(GetGraphic());
    *_time += Time::DeltaTime();
    SetVerticesDirty();
    if (*_time < LeaveTime(letters) + (leaves ? Stagger(letters) + letterDuration : 0))
        return;

    _playing = false;
    // When the letters have left, the clock stays set, so that ModifyMesh keeps them hidden.
    if (!leaves)
        _time.reset();
    // Taken out first, so that the callback can play the animation again with a new one.
    std::exchange(_onFinished, nullptr)();
}

void TextEffect::ModifyMesh(VertexHelper& mesh)
{
    if (!_time)
        return;
    for (UiVertex& vertex : mesh.Vertices()) {
        const float letters = vertex.Uv3.y;
        // The last letter lags by the full stagger and the others in proportion: of five letters
        // over 0.14 seconds, number 2 waits 0.07. The max avoids dividing by zero for a single
        // letter.
        const float time = *_time - Stagger(letters) * vertex.Uv3.x / std::max(letters - 1, 1.0f);
        const float arrived = Clamp01((time - beginDelay) / letterDuration);
        const float left = leaves ? Clamp01((time - LeaveTime(letters)) / letterDuration) : 0;
        const float shown = std::min(arrived, 1 - left);

        const Vector3 centre(vertex.Uv2, 0);
        vertex.Position = centre + (vertex.Position - centre) * Overshoot(shown);
        // Starts `rise` below, swings above its place, and ends `rise` above it on leaving.
        vertex.Position.y += rise * (Overshoot(arrived) - 1 + left);
        vertex.Color.A *= Clamp01(shown * 3);
    }
}

float TextEffect::Stagger(float letterCount) const
{
    return Clamp((letterCount - 1) * letterDelay, 0.0f, maxStagger);
}

float TextEffect::LeaveTime(float letterCount) const
{
    return beginDelay + Stagger(letterCount) + letterDuration + holdTime;
}

} // namespace Engine
