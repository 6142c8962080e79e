#pragma once

#include "game/features/ads/AdsMessages.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class IQuarterProductionService;

/// Welcomes the player back, and pays the quarter's offline earnings exactly once, however it is closed.
/// Watching an ad multiplies them.
class QuarterEnteredPopupPresenter final : public UiPresenterKestro<QuarterEnteredPopupUiData> {
public:
    Engine::Handle<DefaultButton> advertisementButton;
    Engine::Handle<Engine::Text> productionAmountText;
    Engine::Handle<Engine::Text> timeSinceLastCollectionText;
    Engine::Handle<Engine::Text> advertisementButtonText;
    Engine::Handle<Engine::RectTransform> adButtonLoadingSpinner;

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnCloseButtonPressed() override;
    void OnClosing() override;
    void OnClosed() override;

    void UpdateAdButton();
    void OnAdvertisementButtonClicked();
    void OnAdWatched(const AdsMessages::AdWatchedMessage& message);
    void OnAdClosed(const AdsMessages::AdClosedMessage& message);
    /// Ends the wait for an ad, and pays the plain amount unless something was paid.
    void SettleWithoutAd();
    void ApplyProduction(double boostFactor);

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IQuarterProductionService> _quarterProductionService;
    bool _hasGivenOutReward = false;
    bool _hasStartedAd = false;
    /// An opening without a record keeps the previous one, whose earnings are paid already.
    std::weak_ptr<const QuarterEnteredPopupUiData> _paidRecord;
};

} // namespace Zavrinto::Game
