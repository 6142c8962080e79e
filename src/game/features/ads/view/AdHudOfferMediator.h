#pragma once

#include "engine/container/Inject.h"
#include "modules/helpers/ComponentWithMessageHub.h"

#include <vector>

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

struct AdDefinition;
class ActionLocator;
class AdHudOfferView;

/// Shows each ad button of the HUD exactly while its ad can be watched, as the hub tells; it never polls.
/// The free-currency ads open their offer dialog, any other starts its video at once.
class AdHudOfferMediator final : public Modules::ComponentWithMessageHub {
public:
    std::vector<Engine::Handle<AdHudOfferView>> offerViews;

    void SetAllAdOfferVisibility(bool isVisible);

private:
    void Awake() override;
    void UpdateAllViews();
    void HideViewsOf(const AdDefinition* ad);
    void OnPressed(const AdDefinition* ad, AdHudOfferView& view);

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
