/*
 * Keeps sprites in a map by name: in a SpriteAtlas a newer sprite replaces an older one, while
 * InlineSprites looks the name up first and drops the newcomer.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/core/Exceptions.h"

namespace Engine {

void SpriteAtlas::Add(SpritePtr sprite)
{
    const std::string& name = Require(sprite, "The sprite").Name();
    _sprites.insert_or_assign(name, sprite);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

void InlineSprites::Add(SpritePtr sprite)
{
    if (!Find(Require(sprite, "The sprite").Name()))
        _atlas.Add(std::move(sprite));
}

} // namespace Engine
