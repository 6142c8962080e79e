#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/features/chest/ChestVO.h"
#include "game/ui/widgets/ScrollRectCulledElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class CountdownText;
class DefaultButton;
class IconFactory;
class IconWithTextView;
class ToggleView;

/// One chest of the shop tab: its picture, what it holds, and a countdown until it can be claimed.
/// It does not test whether its chest can be opened: the claim button is only shown in the claimable look.
class LootboxShopView final : public Engine::Component, public IScrollRectCullNotificationReceiver {
public:
    Engine::Signal<const ChestPtr&> Clicked;

    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> lootboxLabel;
    Engine::Handle<IconWithTextView> previewFirst;
    Engine::Handle<IconWithTextView> previewSecond;
    Engine::Handle<ToggleView> isClaimableToggle;
    Engine::Handle<DefaultButton> claimButton;
    Engine::Handle<CountdownText> countdown;

    void SetData(ChestPtr chest);
    const ChestPtr& Chest() const { return _chest; }
    void CullStatusChanged(bool isVisible) override;

private:
    void Awake() override;
    void FireClicked();
    void SetChestVisuals();
    void SetClaimState();
    void SetChestContent();

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    ChestPtr _chest;
};

} // namespace Zavrinto::Game
