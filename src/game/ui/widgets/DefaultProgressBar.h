#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// A bar with a label, both set by a presenter. It takes the clicks on it, with or without an action.
class DefaultProgressBar : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::Text> textComponent;

    void SetText(std::string text);
    /// "3/10".
    void SetText(int current, int max);

    /// A fraction, kept between 0 and 1.
    void SetProgress(float progress);
    /// A value within the range of SetMinMax.
    void SetProgress(int value) { SetProgress(std::int64_t{value}); }
    void SetProgress(std::int64_t value);
    float GetProgress() const;
    void SetMinMax(float min, float max);

    void SetClickAction(Engine::Callback<> action) { _clickAction = std::move(action); }
    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    Engine::Callback<> _clickAction;
};

} // namespace Zavrinto::Game
