/*
 * Names the colours that drawings pass to their pens and that MeshIcon uses for its outline. Each
 * is a compile-time constant, written as red, green and blue bytes, and inline so that the files
 * including the header share one definition. Drawings put these colours into the triangles
 * themselves, so a change here reaches the world's meshes and the icons alike.
 */
#pragma once

#include "engine/math/Color.h"

/// Every colour of the world. Sunlit tops show about as they are written here, and walls a little darker.
namespace Zavrinto::Content::Palette {

using Engine::Color;

inline constexpr Color Grass = Color::Hex(0x8FD05A);
inline constexpr Color Lawn = Color::Hex(0xA2DC66);
inline constexpr Color Meadow = Color::Hex(0x80C452);
inline constexpr Color Leaf = Color::Hex(0x5DB84A);
inline constexpr Color Lime = Color::Hex(0x9BD43F);
inline constexpr Color Pine = Color::Hex(0x2F9560);
inline constexpr Color Soil = Color::Hex(0xC39A68);
inline constexpr Color Sand = Color::Hex(0xF4DFA6);
inline constexpr Color Foam = Color::Hex(0xE4F8F8);
inline constexpr Color Shallows = Color::Hex(0x74DAE6);
inline constexpr Color Water = Color::Hex(0x41B6E6);

inline constexpr Color Asphalt = Color::Hex(0x6F7689);
inline constexpr Color Pavement = Color::Hex(0xDDD8CF);
inline constexpr Color Paving = Color::Hex(0xEEE1C8);
inline constexpr Color Stone = Color::Hex(0xBDBAB8);
inline constexpr Color Steel = Color::Hex(0x9CA9BB);
inline constexpr Color Slate = Color::Hex(0x5A6785);
// MeshIcon blends this behind the model, so it also sets the colour of the icons' outlines.
inline constexpr Color Ink = Color::Hex(0x343A52);
inline constexpr Color Wood = Color::Hex(0xD79B5B);
inline constexpr Color Bark = Color::Hex(0x8E5B3A);
inline constexpr Color Brick = Color::Hex(0xD4694C);
inline constexpr Color Terracotta = Color::Hex(0xEC7B4B);
inline constexpr Color Glass = Color::Hex(0x62BDF0);
inline constexpr Color Glint = Color::Hex(0xB4E6FF);
inline constexpr Color Lamplight = Color::Hex(0xFFEFA0);

// Slightly warm, as red is the highest byte and blue the lowest, and not quite full in any of
// them.
inline constexpr Color White = Color::Hex(0xFCFAF5);
// Red is already at FF. InDaylight caps each channel at 1, so under light stronger than that only
// green and blue can still rise, and the colour pales.
inline constexpr Color Cream = Color::Hex(0xFFF0CF);
inline constexpr Color Butter = Color::Hex(0xFFE08A);
inline constexpr Color Peach = Color::Hex(0xFFC59C);
inline constexpr Color Rose = Color::Hex(0xFFB3BE);
inline constexpr Color Mint = Color::Hex(0xAEE8CC);
inline constexpr Color Sky = Color::Hex(0xA9D8F7);
inline constexpr Color Lilac = Color::Hex(0xC8B3F2);

inline constexpr Color Red = Color::Hex(0xEE4F4B);
inline constexpr Color Wine = Color::Hex(0xB43352);
inline constexpr Color Orange = Color::Hex(0xFF9835);
inline constexpr Color Yellow = Color::Hex(0xFFD23C);
inline constexpr Color Lemon = Color::Hex(0xFFEE58);
inline constexpr Color Gold = Color::Hex(0xF5B62E);
inline constexpr Color Green = Color::Hex(0x3DB56C);
inline constexpr Color Teal = Color::Hex(0x25B5B0);
inline constexpr Color Blue = Color::Hex(0x3D8BE8);
inline constexpr Color Navy = Color::Hex(0x34549E);
inline constexpr Color Purple = Color::Hex(0x8559D6);
inline constexpr Color Pink = Color::Hex(0xFF6FAE);

} // namespace Zavrinto::Content::Palette
