#pragma once

#include "engine/animation/Gradient.h"
#include "engine/ui/MeshEffect.h"

#include <vector>

namespace Zavrinto::Game {

/// Multiplies a graphic's vertex colours by a colour that changes from its bottom to its top, or from left to right.
class UiGradientBase : public Engine::MeshEffect {
public:
    enum class EDirection { Vertical, Horizontal };

    EDirection direction = EDirection::Vertical;

    /// After writing a setting of one that has been drawn.
    void NotifyDirty() const { SetVerticesDirty(); }
    void ModifyMesh(Engine::VertexHelper& mesh) override;

protected:
    virtual Engine::Color GetColor(float fraction) const = 0;
};

/// From `colorB` at the bottom or left to `colorA`.
class UiGradientSimple final : public UiGradientBase {
public:
    Engine::Color colorA = Engine::Colors::Red;
    Engine::Color colorB = Engine::Colors::Blue;

protected:
    Engine::Color GetColor(float fraction) const override;
};

/// Through any keys. Those in the middle show only on a mesh that has vertices there: see UiTessellator.
class UiGradient : public UiGradientBase {
public:
    const Engine::Gradient& Gradient() const { return _gradient; }
    virtual void SetGradient(Engine::Gradient gradient);

protected:
    Engine::Color GetColor(float fraction) const override { return _gradient.Evaluate(fraction); }

private:
    Engine::Gradient _gradient;
};

/// One of several gradients.
class UiGradientSwitchable final : public UiGradient {
public:
    static constexpr int Invalid = -1;

    std::vector<Engine::Gradient> gradients;

    /// Invalid for a gradient that was set directly.
    int GradientIdx() const { return _gradientIdx; }
    /// Throws for an index that is not there.
    void SetGradientIdx(int index);
    void SetGradient(Engine::Gradient gradient) override;

private:
    int _gradientIdx = Invalid;
};

} // namespace Zavrinto::Game
