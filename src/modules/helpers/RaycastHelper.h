#pragma once

#include "engine/physics/Physics.h"

#include <algorithm>
#include <span>

namespace Zavrinto::Modules {

/// Orders ray hits, the nearest first.
struct RaycastHelper {
    bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const { return a.Distance < b.Distance; }

    /// Only the first `count` hits.
    static void Sort(std::span<Engine::RaycastHit> hits, std::size_t count)
    {
        std::ranges::stable_sort(hits.first(std::min(count, hits.size())), RaycastHelper());
    }
};

} // namespace Zavrinto::Modules
