#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Zavrinto::Game {

/// Fades the slot panels of the selected quarter as a group. Each operation can leave one slot as it is.
/// Its groups are hit only when opaque (CanvasGroup::SetHitOnlyWhenOpaque), so a slot's panels take taps only while
/// fully shown: not once they begin to fade out, nor before a fade-in has ended.
class SelectedQuarterView final : public Engine::Component {
public:
    struct CanvasGroupSlot {
        BuildingSlotEnum Slot{};
        Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    };

    std::vector<CanvasGroupSlot> canvasGroups;
    float fadeDuration = 1;

    void SetVisibility(bool visible, bool animated, Engine::Callback<> onComplete = {}, BuildingSlotEnum ignored = {});
    void Show(bool animated, Engine::Callback<> onComplete = {}, BuildingSlotEnum ignored = {});
    void Hide(bool animated, Engine::Callback<> onComplete = {}, BuildingSlotEnum ignored = {});
    void SetAlpha(float value, BuildingSlotEnum ignored = {});
    void Fade(float endValue, BuildingSlotEnum ignored = {}, Engine::Callback<> onComplete = {});
};

} // namespace Zavrinto::Game
