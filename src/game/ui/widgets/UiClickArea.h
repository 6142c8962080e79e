#pragma once

#include "engine/ui/Graphic.h"

namespace Zavrinto::Game {

/// Catches taps without drawing anything, while it is enabled.
class UiClickArea : public Engine::HitArea {};

} // namespace Zavrinto::Game
