/*
 * Holds two looks for one line, normal and disabled, and remembers which applies.
 * SetIsRequirementMet stores the flag and paints the look, while SetText changes only the wording.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// One line of a checklist, met or not.
class RequirementView final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> text;
    Engine::Color normalBackground;
    Engine::Color disabledBackground;
    Engine::Color normalContent;
    Engine::Color disabledContent;
    Engine::SpritePtr normalIcon;
    Engine::SpritePtr disabledIcon;

    void SetText(std::string value);
    bool IsRequirementMet() const { return _isRequirementMet; }
    void SetIsRequirementMet(bool met);

private:
    // Nothing is painted for this initial value, so call SetIsRequirementMet once to bring the
    // look in line.
    bool _isRequirementMet = false;
};

} // namespace Zavrinto::Game
