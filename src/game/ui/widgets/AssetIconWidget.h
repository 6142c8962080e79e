#pragma once

#include "engine/animation/Tween.h"
#include "engine/container/Inject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/design/DesignFwd.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;

/// The small icon of any definition. One without a sprite shows a stand-in and its id, so that the gap is seen.
class AssetIconWidget : public Engine::Component {
public:
    Engine::Handle<Engine::Image> icon;
    Engine::SpritePtr defaultSprite;
    /// With a label on its root.
    Engine::Template notFoundTextTemplate;

    void Init(const GameDefinition& definition);
    void SetIconSprite(const GameDefinition& definition, Engine::SpritePtr sprite);

    Engine::Image& Icon() const { return *icon; }
    void SetIconColor(Engine::Color color);
    Engine::Tween SetIconTweenColor(Engine::Color color, float duration);
    void SetIconRaycastTargetActive(bool active);

private:
    void ShowNotFound(const GameDefinition& definition);

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Handle<Engine::Text> _notFoundTextInstance;
};

} // namespace Zavrinto::Game
