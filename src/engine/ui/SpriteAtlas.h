#pragma once

#include "engine/ui/Sprite.h"

#include <map>

namespace Engine {

/// A set of sprites, found by name. Where their pixels go is up to the canvas, which packs those of all atlases
/// together.
class SpriteAtlas {
public:
    /// Replaces a sprite of the same name.
    void Add(SpritePtr sprite);
    /// Null when there is none.
    SpritePtr GetSprite(std::string_view name) const;
    const std::map<std::string, SpritePtr, std::less<>>& Sprites() const { return _sprites; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }

private:
    std::map<std::string, SpritePtr, std::less<>> _sprites;
};

/// The sprites that labels can show with <sprite name="...">. A Global.
class InlineSprites {
public:
    /// The first sprite of a name stays, because shaped texts point to it.
    void Add(SpritePtr sprite);
    const Sprite* Find(std::string_view name) const { return _atlas.GetSprite(name).get(); }

private:
    SpriteAtlas _atlas;
};

} // namespace Engine
