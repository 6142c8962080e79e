/*
 * Pairs an icon widget with a label and fills both in one call; SetData uses both handles
 * unchecked, so they must be set beforehand.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

#include <string>

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class AssetIconWidget;

/// A definition's icon beside a text.
class IconWithTextView final : public Engine::Component {
public:
    Engine::Handle<AssetIconWidget> iconComponent;
    Engine::Handle<Engine::Text> textComponent;

    void SetData(const GameDefinition& definition, std::string text);
};

} // namespace Zavrinto::Game
