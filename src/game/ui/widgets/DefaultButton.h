#pragma once

#include "engine/animation/Tween.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/controls/Button.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class DesaturateShaderGroup;
}

namespace Zavrinto::Game {

/// The game's button: it swells while pressed, reports each phase of a press, and can be greyed out.
class DefaultButton : public Engine::Button {
public:
    static constexpr float Scale = 1.07f;
    static constexpr float ScaleTime = 0.2f;
    /// The longest press that is still a tap, for the buttons that care.
    static constexpr float ToleratedTapDuration = 0.5f;

    /// What is greyed out, and the two looks of the labels.
    std::vector<Engine::Handle<Core::DesaturateShaderGroup>> disableableImages;
    std::vector<Engine::Handle<Engine::Text>> disableableTexts;
    Engine::FontMaterial normalFontMaterial;
    Engine::FontMaterial disabledFontMaterial;

    Engine::Signal<> OnPointerDownAction;
    Engine::Signal<> OnPointerUpAction;
    /// After OnClick.
    Engine::Signal<> OnPointerClickAction;

    using Button::SetInteractable;
    void SetInteractable(bool isInteractable, bool shouldUpdateSaturate);

    /// Only the look: a grey button may still be pressed. An animator on it gets the flag "IsSaturated".
    bool IsSaturated() const { return _isSaturated; }
    void SetIsSaturated(bool saturated);

    virtual bool AllowClicksWithinTapDuration() const { return false; }
    bool IsTapDurationWithinAllowedBounds() const;

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    Engine::Tween _swelling;
    double _timeOnDown = 0;
    bool _isSaturated = true;
};

} // namespace Zavrinto::Game
