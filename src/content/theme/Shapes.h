#pragma once

#include "engine/ui/Sprite.h"

namespace Zavrinto::Content {

class Painting;

/// One colour emoji or flag. Like the shapes, it is made once a run.
Engine::SpritePtr Emoji(std::string_view emoji);

/// A painted sprite that is made once a run: every later call with this name gives the same one.
Engine::SpritePtr SharedSprite(std::string_view name, Engine::Vector2Int pixels, std::function<void(Painting&)> paint);

/// White shapes, to be coloured by the image that shows them.
namespace Shapes {

Engine::SpritePtr Cross();
Engine::SpritePtr Check();
Engine::SpritePtr Plus();
Engine::SpritePtr Minus();
/// The letter i.
Engine::SpritePtr Info();
Engine::SpritePtr Star();
Engine::SpritePtr Sparkle();
// These three point up; turn them with Element::Rotated.
Engine::SpritePtr Arrow();
Engine::SpritePtr Chevron();
Engine::SpritePtr Triangle();
Engine::SpritePtr Ring();
/// A ring that fades along its length.
Engine::SpritePtr Spinner();
Engine::SpritePtr Glow();
/// A sunburst, for behind a reward.
Engine::SpritePtr Rays();
/// The left, notched end of a ribbon.
Engine::SpritePtr RibbonEnd();

/// Painted about as large as it is shown, so that its edge is neither blurred nor jagged.
Engine::SpritePtr Disc(float radius = 128);
Engine::SpritePtr ShadowDisc();

} // namespace Shapes

} // namespace Zavrinto::Content
