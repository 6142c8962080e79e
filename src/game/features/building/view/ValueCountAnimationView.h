#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// A number in a translated text that counts from an old value to a new one.
class ValueCountAnimationView final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> valueText;

    void SetLocaKey(std::string locaKey) { _locaKey = std::move(locaKey); }
    void SetValue(double value);
    /// With `init`, the old value is shown at once.
    void SetValues(double oldValue, double newValue, bool init);
    /// A clip event. It counts in whole numbers.
    void OnPlayValueCountAnimation(float duration);

private:
    std::string _locaKey;
    double _oldValue = 0;
    double _newValue = 0;
};

} // namespace Zavrinto::Game
