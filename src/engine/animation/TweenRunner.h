#pragma once

#include "engine/animation/Tween.h"

#include <vector>

namespace Engine {

/// Steps every tween in game time, the oldest first. A Global; Tweens.h is the way in.
class TweenRunner final : public Owner {
public:
    TweenRunner();

    Tween Start(std::shared_ptr<Timeline> timeline);
    /// Those that are no part of a sequence.
    std::vector<Tween> TweensOf(const Owner& target) const;

private:
    void Step();

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

} // namespace Engine
