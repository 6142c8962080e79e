#pragma once

#include "engine/container/Inject.h"
#include "game/features/chest/ClaimRewardPopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class IconFactory;
class IResourceChangesService;

/// Offers a set of rewards, and passes it on to the unboxing. A new manager alone is granted at once.
class ClaimRewardPopupPresenter final : public Core::TypedUiPresenter<ClaimRewardPopupUiData> {
public:
    Engine::Handle<Engine::Button> claimButton;
    Engine::Handle<Engine::Image> lootboxIcon;
    Engine::Handle<Engine::Text> rewardText;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void Claim();

    Engine::Inject<IResourceChangesService> _resourceChangesService;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Core::IUiService> _uiService;
    ResourceChangesVO _resourceChangesVO;
};

} // namespace Zavrinto::Game
