#pragma once

#include "engine/container/Inject.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/integration/crm/CrmInterstitialPopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Image;
class Texture;
} // namespace Engine

namespace Zavrinto::Core {
class ICrmService;
}

namespace Zavrinto::Game {

class CrmServiceHandler;

/// Shows a campaign's picture. A tap accepts the campaign and runs what it offers; any other way of closing declines
/// it. One that counts as accepted on sight is accepted as soon as it shows, and closes at once.
class CrmInterstitialPopupPresenter final : public Core::TypedUiPresenter<CrmInterstitialPopupUiData>,
                                            public Engine::IPointerClickHandler {
public:
    Engine::Handle<Engine::Image> InterstitialImage;

    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    void OnSetInitialData() override;
    void OnClosed() override;

    void AcceptCampaign();
    void DeclineCampaign();

    Engine::Inject<Core::ICrmService> _crmService;
    Engine::Inject<CrmServiceHandler> _crmServiceHandler;
    bool _declineOnClose = false;
    /// The campaign's picture, from its display until the popup closes.
    std::shared_ptr<Engine::Texture> _texture;
};

} // namespace Zavrinto::Game
