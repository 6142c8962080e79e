#pragma once

#include "content/kit/Pen.h"

#include <string_view>

namespace Zavrinto::Content {

/// Capitals painted on a wall, centred on the pen. Throws std::invalid_argument for anything but A to Z and spaces.
void Lettering(Pen wall, std::string_view text, float height, Engine::Color color);
float LetteringWidth(std::string_view text, float height);

} // namespace Zavrinto::Content
