#pragma once

#include "engine/animation/Tween.h"
#include "engine/math/Geometry.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/features/FeaturesFwd.h"
#include "modules/helpers/ComponentWithMessageHub.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Zavrinto::Game {

class IQuarterViewDataProvider;

/// Base of the panels that float over a building slot. The selected-quarter screen binds, places and scales them.
/// A drag that starts on a panel ends there.
class BuildingBasePresenter : public Modules::ComponentWithMessageHub,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
public:
    /// What is shown, hidden and scaled. The presenter sits above it, and so stays active.
    Engine::Handle<Engine::SceneObject> container;
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 1;

    /// May be repeated. Without a quarter or a slot the panel is hidden.
    void Show(QuarterPtr quarter, const Game::BuildingSlotDefinition* buildingSlotDefinition,
              IQuarterViewDataProvider* quarterViewDataProvider);
    /// Ends the subscriptions, but keeps the binding.
    virtual void Hide();
    bool IsViewVisible() const;
    void SetIsViewVisible(bool visible);

    /// These three only change the alpha.
    void SetVisibility(bool visible, bool animated, Engine::Callback<> callbackOnComplete = {});
    void SetAlpha(float value);
    void Fade(float endValue, Engine::Callback<> callbackOnComplete = {});

    void UpdatePosition(Engine::Vector2 position);
    /// The largest factor goes with the smallest threshold. It takes effect in the late frame.
    void UpdateScaling(float fieldOfView, float minScalingThreshold, float maxScalingThreshold, float minScalingFactor,
                       float maxScalingFactor);

    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData&) override {}

protected:
    /// Show runs these in this order. Subscribe methods, not lambdas, so that the hub can tell a repetition.
    virtual void OnShow() {}
    virtual void Subscribe() {}
    virtual void UpdateView() {}

    const QuarterPtr& Quarter() const { return _quarter; }
    /// These three throw while the panel is unbound.
    const Game::BuildingSlotDefinition& BuildingSlotDefinition() const;
    IQuarterViewDataProvider& QuarterViewDataProvider() const;
    /// Null while the slot is empty.
    BuildingPtr Building() const;
    BuildingSlotEnum Slot() const;
    BuildingType SlotBuildingType() const;
    bool IsMatchingQuarterAndSlot(const QuarterPtr& quarter, BuildingSlotEnum buildingSlot) const;

private:
    void LateUpdate() final;

    QuarterPtr _quarter;
    const Game::BuildingSlotDefinition* _buildingSlotDefinition = nullptr;
    IQuarterViewDataProvider* _quarterViewDataProvider = nullptr;
    bool _scaleChanged = false;
    float _scaleFactor = 0;
    Engine::Tween _tween;
};

} // namespace Zavrinto::Game
