#pragma once

#include "engine/animation/Tween.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Fades the image on its object in whenever it is enabled.
class FadeInBackground final : public Engine::Component {
public:
    float targetAlpha = 0.6f;
    float fadeTime = 0.2f;
    Engine::Color color = Engine::Color::Hex(0x085246, 0);

protected:
    void OnEnable() override;

private:
    Engine::Tween _fade;
};

} // namespace Zavrinto::Game
