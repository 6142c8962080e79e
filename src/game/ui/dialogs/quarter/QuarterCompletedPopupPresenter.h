#pragma once

#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "zavcore/ui/IUiService.h"

namespace Engine {
class Image;
class Text;
class TextEffect;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultButton;
class GameStateChart;
class IconFactory;
class IQuarterService;

/// Celebrates a finished quarter and hands its reward to the unboxing. When that has closed, long after this dialog,
/// it returns to the city and completes the quarter.
class QuarterCompletedPopupPresenter final : public UiPresenterKestro<QuarterCompletedPopupUiData> {
public:
    Engine::Handle<Engine::TextEffect> animatedMessage;
    Engine::Handle<Engine::Image> lootboxIcon;
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<DefaultButton> confirmButton;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnEnable() override;

    void ClaimRewards();
    void OnRewardUnboxingPopupClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IQuarterService> _quarterService;
    Engine::Inject<GameStateChart> _gameStateChart;
    ResourceChangesVO _resourceChanges;
};

} // namespace Zavrinto::Game
