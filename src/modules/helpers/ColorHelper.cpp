/*
 * Converts between colours, channel numbers and text; a hex text that does not parse falls back to
 * a fixed colour instead of failing.
 */
#include "modules/helpers/ColorHelper.h"

#include "engine/core/Format.h"

namespace Zavrinto::Modules::ColorHelper {

using namespace Engine;

Color ColorFromRGBA(int r, int g, int b, int a)
{
    // The cast comes before the division, because integer division would turn each channel from 0
    // to 254 into 0. Values are not clamped: 510 gives 2.
    const auto channel = [](int value) { return static_cast<float>(value) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Color ColorFromHexString(std::string_view text)
{
    return Color::Parse(text).value_or(Colors::Clear);
}

Color SetAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

std::string Colorize(std::string_view message, Color color)
{
    return Format(ColorFormat, color.ToHexRgb(), message);
}

} // namespace Zavrinto::Modules::ColorHelper
