#pragma once

#include "engine/math/Color.h"

#include <initializer_list>
#include <vector>

namespace Engine {

struct GradientKey {
    float Time = 0;
    Color Value;
};

/// Colours, with their alpha, blended linearly between keys from 0 to 1. White without any.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);

    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> _keys;
};

} // namespace Engine
