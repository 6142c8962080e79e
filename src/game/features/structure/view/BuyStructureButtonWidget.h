#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class ResourceItemView;
struct BuildStructureActionParams;
struct ResourceVO;

/// A button with a structure's price, which works only when the structure can be built.
class BuyStructureButtonWidget final : public Engine::Component {
public:
    Engine::Handle<DefaultButton> buyButton;
    Engine::Handle<ResourceItemView> buyButtonResourceItemView;

    void SetData(const ResourceVO& cost, const BuildStructureActionParams& actionParams, bool showTooltip,
                 Engine::Callback<> buyCallback);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Callback<> _buyCallback;
};

} // namespace Zavrinto::Game
