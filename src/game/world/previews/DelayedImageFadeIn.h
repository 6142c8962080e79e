#pragma once

#include "engine/ui/Graphic.h"

namespace Zavrinto::Game {

/// Fades a graphic in each time it becomes active.
class DelayedImageFadeIn final : public Engine::Component {
public:
    Engine::Handle<Engine::Graphic> image;
    float delay = 0;
    bool shouldFadeIn = true;
    float fadeInTime = 2;

private:
    void OnEnable() override;
    Engine::Routine FadeIn();
};

} // namespace Zavrinto::Game
