#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts the graphics on and below its object to its rectangle, for drawing and for hits. It costs no draw call.
/// A turned mask cuts along the screen's axes.
class RectMask final : public Component {
protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
