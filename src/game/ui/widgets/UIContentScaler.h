#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Game {

/// Sizes a panel to some content, once, a frame after it has become active.
class UIContentScaler final : public Engine::Component {
public:
    struct AxisSettings {
        /// Whether the target's size changes along this axis at all.
        bool Scale = false;
        float Max = 0;
        float Min = 0;
        /// Added to the content's size when positive.
        float Offset = 0;
        /// Content beyond Min takes Max at once.
        bool ForceMax = false;
        /// Replaces Min by the room that the content's children need.
        bool OverrideMin = false;
    };

    Engine::Handle<Engine::RectTransform> contentBase;
    Engine::Handle<Engine::RectTransform> contentTarget;
    /// How many more children OverrideMin leaves room for.
    int childCountOffset = 2;
    AxisSettings x;
    AxisSettings y;

protected:
    void OnEnable() override { StartCoroutine(ScaleNextFrame()); }

private:
    Engine::Routine ScaleNextFrame();
    void ScaleAxis(int axis, AxisSettings& settings) const;
    float RoomForChildren(int axis) const;
};

} // namespace Zavrinto::Game
