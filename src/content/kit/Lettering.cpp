/*
 * Paints text as strokes between the nine points of a grid. Lettering steps a pen along the line,
 * Letter looks up the path of each capital, and PointOf turns its digits into positions. An
 * unsupported character throws only when it is reached, after the letters before it are drawn.
 */
#include "content/kit/Lettering.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

// As shares of the letters' height.
constexpr float LetterWidth = 0.52f;
constexpr float Advance = 0.88f;
constexpr float StrokeWidth = 0.22f;

/// Lines through the points of a number pad, with 1 at the lower left and 9 at the upper right. A space lifts the pen.
constexpr std::array<std::string_view, 26> Glyphs{
    "1793 46", "17854 4631", "9713", "1786321", "9713 45", "971 45", "971365", "71 93 46", "82",
    "9314",    "71 943",     "713",  "17593",   "1739",    "17931",  "17964",  "17931 53", "17964 53",
    "974631",  "79 82",      "7139", "729",     "71539",   "73 91",  "759 52", "7913"};

Vector2 PointOf(char key, float height)
{
    const int index = key - '1';
    // At a height of 2, "6" has index 5 and lands at (0.52, 0), the middle of the right edge.
    return Vector2(float(index % 3 - 1) * LetterWidth, index / 3 - 1) * (height / 2);
}

void Letter(Pen wall, char letter, float height, Color color)
{
    if (letter < 'A' || letter > 'Z')
        throw std::invalid_argument(std::string("Signs have no letter '") + letter + "'.");
    const std::string_view path = Glyphs[std::size_t(letter - 'A')];
    for (std::size_t end = 1; end < path.size(); ++end) {
        // "1793 46" gives the strokes 1-7, 7-9, 9-3 and 4-6.
        if (path[end - 1] != ' ' && path[end] != ' ')
            wall.Stroke(PointOf(path[end - 1], height), PointOf(path[end], height), height * StrokeWidth, color);
    }
}

} // namespace

void Lettering(Pen wall, std::string_view text, float height, Color color)
{
    // Starts at the middle of the first letter: two letters of height 1 lie at -0.44 and 0.44.
    float x = (Advance * height - LetteringWidth(text, height)) / 2;
    for (const char letter : text) {
        if (letter != ' ')
            Letter(wall.At(x, 0), letter, height, color);
        x += Advance * height;
    }
}

float LetteringWidth(std::string_view text, float height)
{
    return float(text.size()) * Advance * height;
}

} // namespace Zavrinto::Content
