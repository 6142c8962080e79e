#pragma once

#include "engine/animation/Tween.h"

namespace Zavrinto::Modules::TweenHelper {

inline bool IsInactive(const Engine::Tween& tween)
{
    return !tween.IsActive();
}

/// Stops it without completing it.
inline void SafeKill(const Engine::Tween& tween)
{
    tween.Kill();
}

/// Also empties the variable.
inline void SafeKill(Engine::Tween* tween)
{
    std::exchange(*tween, {}).Kill();
}

} // namespace Zavrinto::Modules::TweenHelper
