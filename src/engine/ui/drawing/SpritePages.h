#pragma once

#include "engine/ui/Sprite.h"

#include <map>
#include <vector>

namespace Engine {

/// The large textures into which sprites and letters are packed as they are first drawn. A sprite that is drawn small
/// is packed small, which looks as good as mip maps and costs a software rasteriser less.
class SpritePages {
public:
    struct Placement {
        TexturePtr Page;
        Rect Uv{0, 0, 1, 1};
    };

    SpritePages();
    ~SpritePages();

    /// Null stands for plain white. `reduction` is how many of the sprite's pixels fall on one of the screen's.
    Placement Place(const Sprite* sprite, float reduction);
    /// Which of its reduced sizes `Place` packs the sprite at; all that it hands out for one step are the same.
    static int StepOf(const Sprite* sprite, float reduction);

    /// Starts afresh once many pages have piled up, since nothing is ever taken out of one, or once the pages have gone
    /// with the graphics context.
    void DropIfCrowded();
    /// Changes when earlier placements should be asked for again.
    int Generation() const { return _generation; }

private:
    struct Page;

    Placement Pack(const Texture& pixels, Vector2Int size);

    std::vector<std::unique_ptr<Page>> _pages;
    /// By pixels and step of reduction.
    std::map<std::pair<TexturePtr, int>, Placement> _placements;
    SpritePtr _white;
    std::size_t _pageLimit = 4;
    int _generation = 0;
    bool _justDropped = false;
};

} // namespace Engine
