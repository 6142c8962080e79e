#pragma once

#include "engine/math/Color.h"

namespace Zavrinto::Modules::ColorHelper {

inline constexpr std::string_view ColorFormat = "<color=#{0}>{1}</color>";

/// From channels of 0 to 255.
Engine::Color ColorFromRGBA(int r, int g, int b, int a);
/// Transparent black for a text that is no colour.
Engine::Color ColorFromHexString(std::string_view text);
Engine::Color SetAlpha(Engine::Color color, float alpha);
/// The message in rich-text markup of this colour, without its alpha.
std::string Colorize(std::string_view message, Engine::Color color);

} // namespace Zavrinto::Modules::ColorHelper
