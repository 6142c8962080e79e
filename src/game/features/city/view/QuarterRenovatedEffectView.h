#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class AnimationPlayer;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// The root of the effect that shows a renovated quarter's multiplier. It lives below the quarter's view.
class QuarterRenovatedEffectView final : public Engine::Component {
public:
    /// Needs a default clip.
    Engine::Handle<Engine::AnimationPlayer> effectAnimation;
    Engine::Handle<Engine::Text> multiplierText;

    void Play();
    void SetMultiplayerText(std::string text);
    /// In seconds.
    float GetClipDuration() const;
};

} // namespace Zavrinto::Game
