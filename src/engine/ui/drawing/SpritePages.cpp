#include "engine/ui/drawing/SpritePages.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <stb/stb_image_resize.h>
#include <stb/stb_rect_pack.h>

namespace Engine {

namespace {

/// A whole interface usually fits on one page of this size; the driver keeps all of a page whether it is used or not.
constexpr int PageWidth = 2048;
constexpr int PageHeight = 1024;
/// Within its one-pixel frame, this still fits on a page.
constexpr int LargestPackedSide = PageHeight - 2;
constexpr int Channels = 4;
constexpr int AlphaChannel = 3;
/// Sizes are halved in two steps.
constexpr float StepsPerHalving = 2;
constexpr int MostSteps = 8;

bool IsPackable(const Sprite& sprite)
{
    const TexturePtr& pixels = sprite.GetTexture();
    return sprite.IsPacked() && std::max(pixels->Width(), pixels->Height()) <= LargestPackedSide;
}

/// Pixels inside a one-pixel frame, so that filtering never reaches a neighbour on the page.
class FramedPixels {
public:
    FramedPixels(const Texture& source, Vector2Int inner) : _size(inner + 2), _bytes(_size.x * _size.y * Channels)
    {
        if (inner == Vector2Int(source.Size()))
            Copy(source);
        else
            Resample(source, inner);
        RepeatEdges();
        SpreadColours();
    }

    Vector2Int Size() const { return _size; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

private:
    std::uint8_t* At(int x, int y) { return &_bytes[(y * _size.x + x) * Channels]; }

    void Copy(const Texture& source)
    {
        if (source.Options().Format == TextureFormat::Alpha8) {
            CopyAlpha(source);
            return;
        }
        const int rowBytes = source.Width() * Channels;
        for (int y = 0; y < source.Height(); ++y)
            std::copy_n(&source.Pixels()[y * rowBytes], rowBytes, At(1, y + 1));
    }

    /// As white, the colour that it is sampled as.
    void CopyAlpha(const Texture& source)
    {
        for (int y = 0; y < source.Height(); ++y) {
            for (int x = 0; x < source.Width(); ++x) {
                std::uint8_t* pixel = At(x + 1, y + 1);
                std::fill_n(pixel, AlphaChannel, std::uint8_t{255});
                pixel[AlphaChannel] = source.Pixels()[y * source.Width() + x];
            }
        }
    }

    /// Distance fields, which hold alpha alone, are always packed at their own size.
    void Resample(const Texture& source, Vector2Int inner)
    {
        stbir_resize_uint8_generic(source.Pixels().data(), source.Width(), source.Height(), 0, At(1, 1), inner.x,
                                   inner.y, _size.x * Channels, Channels, AlphaChannel, 0, STBIR_EDGE_CLAMP,
                                   STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    }

    void RepeatEdges()
    {
        for (int y = 1; y < _size.y - 1; ++y) {
            std::copy_n(At(1, y), Channels, At(0, y));
            std::copy_n(At(_size.x - 2, y), Channels, At(_size.x - 1, y));
        }
        std::copy_n(At(0, 1), _size.x * Channels, At(0, 0));
        std::copy_n(At(0, _size.y - 2), _size.x * Channels, At(0, _size.y - 1));
    }

    /// Filtering mixes in the colour of invisible pixels, which would leave a dark fringe.
    void SpreadColours()
    {
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                if (At(x, y)[AlphaChannel] == 0)
                    TakeColourOfNeighbour(x, y);
            }
        }
    }

    void TakeColourOfNeighbour(int x, int y)
    {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _size.y - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _size.x - 1); ++column) {
                if (At(column, row)[AlphaChannel] > 0) {
                    std::copy_n(At(column, row), AlphaChannel, At(x, y));
                    return;
                }
            }
        }
    }

    Vector2Int _size;
    std::vector<std::uint8_t> _bytes;
};

} // namespace

struct SpritePages::Page {
    Page() { stbrp_init_target(&Packer, PageWidth, PageHeight, Nodes.data(), PageWidth); }

    // Packed blocks are only ever added, so main memory need not hold a page once the device has it.
    TexturePtr Pixels = Texture::Create(PageWidth, PageHeight, {.KeepPixels = false});
    std::array<stbrp_node, PageWidth> Nodes;
    stbrp_context Packer;
};

SpritePages::SpritePages()
    : _white(Sprite::Painted("White", {1, 1}, [](Texture& pixels) { pixels.Fill(Colors::White); }))
{}

SpritePages::~SpritePages() = default;

int SpritePages::StepOf(const Sprite* sprite, float reduction)
{
    if (!sprite || sprite->IsDistanceField() || !IsPackable(*sprite))
        return 0;
    // Rounding must not make a sprite that is drawn at exactly half its size miss that step.
    constexpr float Tolerance = 0.05f;
    return Clamp(FloorToInt(std::log2(reduction) * StepsPerHalving + Tolerance), 0, MostSteps);
}

SpritePages::Placement SpritePages::Place(const Sprite* sprite, float reduction)
{
    if (!sprite)
        return Place(_white.get(), 1);
    const TexturePtr& pixels = sprite->GetTexture();
    if (!IsPackable(*sprite)) {
        const Rect& part = sprite->TextureRect();
        return {pixels, Rect::FromMinMax(part.Min() / pixels->Size(), part.Max() / pixels->Size())};
    }

    const int step = StepOf(sprite, reduction);
    const auto [entry, isNew] = _placements.try_emplace({pixels, step});
    if (isNew)
        entry->second = Pack(*pixels, glm::ceil(pixels->Size() / std::exp2(step / StepsPerHalving)));
    return entry->second;
}

void SpritePages::DropIfCrowded()
{
    // What was packed right after a drop is all in use, and must not cause the next one.
    if (std::exchange(_justDropped, false))
        _pageLimit = std::max(_pageLimit, _pages.size());
    const bool lost = std::ranges::any_of(_pages, [](const auto& page) { return page->Pixels->LostPixels(); });
    if (_pages.size() <= _pageLimit && !lost)
        return;
    _pages.clear();
    _placements.clear();
    ++_generation;
    _justDropped = true;
}

SpritePages::Placement SpritePages::Pack(const Texture& pixels, Vector2Int size)
{
    const FramedPixels framed(pixels, size);
    stbrp_rect place{};
    place.w = framed.Size().x;
    place.h = framed.Size().y;
    while (_pages.empty() || !stbrp_pack_rects(&_pages.back()->Packer, &place, 1))
        _pages.push_back(std::make_unique<Page>());

    const TexturePtr& page = _pages.back()->Pixels;
    page->SetPixels(place.x, place.y, place.w, place.h, framed.Bytes());
    const Vector2 corner(place.x + 1, place.y + 1);
    return {page, Rect::FromMinMax(corner / page->Size(), (corner + Vector2(size)) / page->Size())};
}

} // namespace Engine
