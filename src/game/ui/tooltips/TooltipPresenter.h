#pragma once

#include "game/ui/tooltips/TooltipUiData.h"
#include "zavcore/ui/UiPresenter.h"

#include <optional>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Game {

/// Keeps a tooltip's panel beside the finger and wholly on the screen. It lives on an overlay layer, where world units
/// are screen pixels. Derive from TooltipPresenter.
class TooltipPresenterBase : public Core::UiPresenter {
public:
    /// With its pivot in the middle.
    Engine::Handle<Engine::RectTransform> panel;
    /// From the finger to the panel's edge.
    int tooltipPositionOffsetX = 70;
    int tooltipPositionOffsetY = 70;
    bool smoothMovement = false;
    float maxSpeed = 60;
    /// How much faster than the game's time the smoothing runs.
    float timeModifier = 800;

    /// Leaves the panel where it is when it fits nowhere.
    void SetPosition(Engine::Vector2 touchPosition);

protected:
    /// Once the content is in place, as the spots depend on the panel's size.
    void BeginPlacement(const TooltipUiData& data);
    void LateUpdate() override;

private:
    struct Offset {
        Engine::Vector2 PositionOffset;
        /// The lowest is preferred.
        int Priority = 0;
    };

    void InitSizes();
    Engine::Vector2 GetTooltipPositionWithOffset(Engine::Vector2 point, const Offset& offset) const;
    bool IsInsideScreen(Engine::Vector2 center) const;
    std::vector<Offset> GetValidOffsets(Engine::Vector2 point) const;
    /// Negative when `a` is the better spot.
    int OffsetComparator(Engine::Vector2 point, const Offset& a, const Offset& b) const;
    void JumpTo(Engine::Vector2 goal);
    void GlideTo(Engine::Vector2 goal);

    std::vector<Offset> _offsets;
    Engine::Vector2 _velocity{0, 0};
    bool _lockVertically = false;
    /// From each opening, also by another source, until the panel has been placed.
    bool _madeVisible = false;
};

/// Base of the tooltips, which fill in their content in OnSetInitialData.
template <std::derived_from<TooltipUiData> T>
class TooltipPresenter : public Core::TypedUiPresenter<T, TooltipPresenterBase> {
public:
    void SetInitialData(const Core::UiDataPtr& data) override
    {
        Core::TypedUiPresenter<T, TooltipPresenterBase>::SetInitialData(data);
        this->BeginPlacement(this->UiData());
    }
};

} // namespace Zavrinto::Game
