#pragma once

#include "engine/animation/Ease.h"
#include "engine/container/Inject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/features/chest/OpenChestPopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Image;
class RectTransform;
class ScrollView;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
class IUiService;
class UiPool;
class UiRoot;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IClock;
}

namespace Zavrinto::Game {

class ChestView;
class ChestWidget;
class ILootFeedbackService;
class RewardChestAnimatorView;
class RewardChestFlyItemView;
class UiAnimationHandler;
class UnlockChestFlyItemView;
class WorldCameraModel;

/// Opens a chest in two taps: the first spills its rewards, and the second sends them to the HUD.
/// It only shows them, and grants nothing; at the end it reports the chest as opened.
class OpenChestPopupPresenter final : public Core::TypedUiPresenter<OpenChestPopupUiData>,
                                      public Engine::IPointerDownHandler {
public:
    enum class ChestState { Appear, IdleClose, Opening, IdleOpen, Collected };

    static constexpr std::size_t MaxRewards = 5;
    /// From the second tap to the end, in seconds.
    static constexpr double CloseDelayTime = 1;

    Engine::Template templateRewardChestFlyItemView;
    Engine::Handle<Engine::SceneObject> rewardChestFlyItemsRoot;
    Engine::Handle<Engine::ScrollView> unlockItemsScrollRect;
    Engine::Handle<Engine::RectTransform> unlockItemsRoot;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Image> backgroundImageTransparent;
    /// The first is the middle one, which an even number of rewards leaves free.
    std::vector<Engine::Handle<Engine::SceneObject>> rewardTargets;
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::Text> yourRewardsText;
    Engine::Handle<Engine::Text> tapActionText;
    Engine::Handle<Engine::Text> tapToOpenText;
    Engine::Handle<UiAnimationHandler> rewardChestAnimationHandler;
    Engine::Handle<ChestWidget> chestWidget;

    // The chest arrives, and shakes.
    Engine::Vector3 idleScale{1};
    Engine::Vector3 shakePosition{0};
    Engine::Vector3 shakeScale{1};
    float chestFlyToGoalDuration = 1;
    Engine::Ease chestShakeEase = Engine::Ease::OutBounce;

    // It opens.
    Engine::Vector3 openPosition{0};
    Engine::Vector3 openScale{1};
    float chestOpenDuration = 1;
    float chestOpenJumpPower = 0.1f;
    Engine::Ease chestIdleEase = Engine::Ease::OutBounce;
    float chestOpenDelayTime = 1;

    // The rewards fly to their targets. Unlike the chest's jumps, theirs is in world units.
    float flyItemDuration = 1;
    float flyItemJumpPower = 0.1f;
    Engine::Ease flyItemEase = Engine::Ease::OutBounce;

    // The unlocks line up in their strip.
    float unlockScaleDuration = 0.5f;
    float unlockVerticalFlyDuration = 0.5f;
    float unlockHorizontalFlyDuration = 0.5f;
    float unlockDelayBetweenItems = 0.5f;
    Engine::Ease unlockItemEase = Engine::Ease::OutBounce;

    // The chest drops out of sight.
    Engine::Vector3 falloutEndPosition{0, -1600, 0};
    float falloutEndDuration = 0.1f;
    float falloutEndJumpPower = 40;

    /// Whether it waits for a tap.
    bool CanChangeState() const { return _state == ChestState::IdleClose || _state == ChestState::IdleOpen; }
    void OnPointerDown(Engine::PointerEventData& event) override;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    void ResetData();
    void ReturnItems();
    void SetTextsInactive();
    Engine::Routine ShowChestAfterDelay(float seconds);
    void ShowChest();
    void OnChestLoaded(ChestView& chest);
    void ShowBackground(bool opaque);
    Engine::Vector3 StartPoint();
    void CreateRewardAndUnlockItems();
    void OnChestIn();

    void StartOpening();
    void OnOpenState();
    void OnSpillState();
    Engine::Routine ShowUnlockItems();
    void FlyToStrip(UnlockChestFlyItemView& item, float x);

    void OnCollectState();
    void FinishOpening(const ChestPtr& chest);

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<Core::UiRoot> _uiRoot;
    Engine::Inject<WorldCameraModel> _worldCameraModel;
    Engine::Inject<Modules::IClock> _clock;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<ILootFeedbackService> _lootFeedbackService;

    Engine::Handle<RewardChestAnimatorView> _chest;
    std::vector<Engine::Handle<RewardChestFlyItemView>> _rewardFlyItemViews;
    std::vector<Engine::Handle<UnlockChestFlyItemView>> _unlockFlyItemViews;
    Engine::Handle<Engine::RectTransform> _rootCanvasRectTransform;
    Engine::RoutineHandle _showChestAfterDelayCoroutine;
    ChestState _state = ChestState::Appear;
};

} // namespace Zavrinto::Game
