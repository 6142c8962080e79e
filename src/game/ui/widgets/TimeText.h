#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// A label that shows a duration in the current language.
class TimeText : public Engine::Component {
public:
    /// Optional, for a countdown.
    Engine::Handle<Engine::Slider> slider;
    /// When unset, the label on the same object.
    Engine::Handle<Engine::Text> textComponent;

    void SetTime(Engine::TimeSpan duration);
};

} // namespace Zavrinto::Game
