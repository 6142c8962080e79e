/*
 * Declares a badge whose root is switched by its amount, with the number in a separate label.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// A red dot with a number.
class BadgeView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> badgeRoot;
    Engine::Handle<Engine::Text> badgeNumberText;

    // Passing false for hideWhenZero shows it at any amount.
    void UpdateAmount(int amount, bool hideWhenZero = true);
    bool IsActive() const;
};

} // namespace Zavrinto::Game
