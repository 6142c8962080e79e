#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Slider;
}

namespace Zavrinto::Game {

/// A mark that shows from some fill of a bar on.
struct WarnSign {
    /// Only for whoever reads the template.
    std::string Name;
    Engine::Handle<Engine::SceneObject> SceneObject;
    /// From 0 to 1.
    float WarnActivationValue = 0;
};

/// Switches marks on and off as the Slider on its object fills and empties.
class ProgressBarFillWarnings final : public Engine::Component {
public:
    std::vector<WarnSign> warnSignObjects;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSliderValueChanged(float /*value*/) { EvaluateSliderWarnings(); }
    void EvaluateSliderWarnings();

    Engine::Handle<Engine::Slider> _slider;
};

} // namespace Zavrinto::Game
