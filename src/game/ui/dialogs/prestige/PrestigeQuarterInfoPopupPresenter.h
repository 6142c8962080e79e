#pragma once

#include "engine/animation/Tween.h"
#include "game/design/DesignFwd.h"
#include "game/features/quarter/PrestigeQuarterPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class InfoTooltipSource;
class ResourceItemView;
struct PrestigeQuarterActionParams;

/// Offers a completed quarter's next prestige level, as things stand when it opens. Without such a level it closes.
class PrestigeQuarterInfoPopupPresenter final : public UiPresenterKestro<PrestigeQuarterInfoPopupUiData> {
public:
    Engine::Handle<DefaultButton> prestigeButton;
    /// One fewer than the highest prestige level.
    std::vector<Engine::Handle<Engine::Image>> prestigeLevelStars;
    Engine::Ease starTweenEase = Engine::Ease::InOutFlash;
    /// For one blink, out and in again.
    float unlockingStarFadeTime = 2;
    Engine::Handle<Engine::Text> cityCurrencyMultiplier;
    Engine::Handle<ResourceItemView> resourceRewardView;
    Engine::Handle<ResourceItemView> costRewardView;
    Engine::Handle<InfoTooltipSource> cityCurrencyMultiplierTooltip;

private:
    void OnSetInitialData() override;
    void OnOpened() override;
    void OnClosing() override;

    void InitializeUi(const QuarterVO& quarter);
    void SetPrestigeLevelStars(int currentPrestigeLevel);
    void Blink(Engine::Image& star);
    void ShowCost();
    void ShowMultiplier(const QuarterVO& quarter);
    PrestigeQuarterActionParams PrestigeActionParams() const;
    void OnPrestigeButtonClicked();

    Engine::Inject<ActionLocator> _actionLocator;
    const QuarterPrestigeDefinition* _nextPrestigeDefinition = nullptr;
    Engine::Tween _starFadeTween;
};

} // namespace Zavrinto::Game
