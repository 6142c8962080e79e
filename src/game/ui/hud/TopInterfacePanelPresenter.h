/*
 * Declares the bar's scene parts and the state behind its counters. Each integer currency has a
 * Counter with its scene handles, and a ShownCurrency ties that to a resource id and a running
 * value. The idle amount has no stored value of its own. Message subscriptions last from opening
 * to closing, while loot registrations are set up on load.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/design/DesignIds.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/loot/LootFeedbackResource.h"
#include "game/world/camera/CityCameraMessages.h"
#include "zavcore/ui/UiPresenter.h"

#include <array>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class IShopServiceHandler;
class LootFeedbackRegistrationComponent;
class ResourceIconWidget;
class ToggleView;

/// The upper bar of the HUD. Each amount that it shows is the model's, less whatever is still flying towards it.
class TopInterfacePanelPresenter final : public Core::UiPresenter {
public:
    /// The parts that show one integer currency.
    struct Counter {
        Engine::Handle<Engine::Text> amountText;
        Engine::Handle<ResourceIconWidget> iconWidget;
        Engine::Handle<LootFeedbackRegistrationComponent> lootFeedbackRegistration;
        /// Optional.
        Engine::Handle<Engine::Button> shopButton;
    };

    Counter specialCurrency;
    Counter premiumCurrency;
    Counter cityCurrency;
    Engine::Handle<Engine::Text> inQuarterAmountText;
    Engine::Handle<LootFeedbackRegistrationComponent> idleResourceLootFeedbackRegistration;
    Engine::Handle<ToggleView> quarterModeToggle;

private:
    struct ShownCurrency {
        const char* ResourceId;
        // Refers to the presenter's own member, so handles that are assigned after construction
        // are seen here too.
        const Counter& Parts;
        // Can be negative while gains that were already spent are still in flight; only the text
        // is held at 0.
        std::int64_t Value = 0;

        void Show(std::int64_t value);
    };

    void OnLoaded() override;
    void OnOpening() override;
    void OnClosed() override;

    void InitCounter(ShownCurrency& currency);
    void ReadCountersFromModel();
    void SetQuarterMode(bool isQuarterMode, const QuarterVO* quarter);
    void SetNewInQuarterValue(const IdleResourceVO& idleResource);

    void OnIdleResourceUpdatedMessage(const IdleMessages::ResourceUpdatedMessage& message);
    void OnIdleResourceLootFeedbackArrived(const LootFeedbackResourcePtr& payload);
    void OnCameraModeSwitched(const CityCameraMessages::CameraModeSwitched& message);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<IShopServiceHandler> _shopServiceHandler;
    // Stands below the Counter members, which are therefore constructed before the array and
    // destroyed after it.
    std::array<ShownCurrency, 3> _currencies{{{ResourceConstants::Special, specialCurrency},
                                              {ResourceConstants::Premium, premiumCurrency},
                                              {ResourceConstants::City, cityCurrency}}};
};

} // namespace Zavrinto::Game
