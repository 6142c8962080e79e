#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class ActionLocator;
class BuyStructureButtonWidget;
class IconFactory;
class ResourceAmountWidget;
struct StructureOfferUiData;

/// What both dialogs that sell a structure show: its name, picture, reward and price.
class StructureOfferView final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> headline;
    Engine::Handle<Engine::Text> rewardHeader;
    Engine::Handle<ResourceAmountWidget> rewardAmountWidget;
    Engine::Handle<BuyStructureButtonWidget> buyButtonWidget;
    Engine::Handle<Engine::Image> structureImage;

    /// `afterBuying` runs also when the action has refused.
    void UpdateUi(const StructureOfferUiData& offer, Engine::Callback<> afterBuying);

private:
    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
