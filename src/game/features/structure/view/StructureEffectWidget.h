#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;

/// Shows a structure's first buff and the quarters that profit from it; nothing for a structure without one.
class StructureEffectWidget final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> effectQuarterImage;
    Engine::Handle<Engine::Text> effectQuarterTypeText;
    Engine::Handle<Engine::SceneObject> effectAmountContainer;
    Engine::Handle<Engine::Text> effectAmountText;
    Engine::Handle<Engine::Image> effectCurrencyImage;

    void InitializeUi(const StructureDefinition& structure, int level);

private:
    /// Null stands for a buff on everything.
    void ShowTargets(const DefinitionSet* targets);

    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
