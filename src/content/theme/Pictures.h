#pragma once

#include "content/theme/Element.h"
#include "content/theme/Shapes.h"

namespace Zavrinto::Content {

// None of these takes pointers unless it is made Touchable.

/// A sprite that keeps its proportions inside a square. Without one it is empty until a presenter sets it.
Element Icon(Engine::SpritePtr sprite, float size = Theme::IconSize);
Element Icon(float size = Theme::IconSize);
/// A sprite that is stretched to its rectangle.
Element Picture(Engine::SpritePtr sprite, float width, float height);
/// A rounded shape without content; give it a Size, or Fill.
Element Shape(const Theme::SurfaceStyle& style);
/// These two cover their parent.
Element Tint(Engine::Color color);
Element Backdrop(Engine::Color top, Engine::Color bottom);
/// Slowly turning rays around the middle of its parent; put it before what it lights.
Element Sunburst(float size, Engine::Color color = Theme::Gold);

} // namespace Zavrinto::Content
