#include "content/theme/Pictures.h"

#include "content/theme/Surface.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

void IgnorePointers(Graphic& graphic)
{
    graphic.SetRaycastTarget(false);
}

} // namespace

Piece Icon(SpritePtr sprite, float size)
{
    return Picture(std::move(sprite), size, size).Named("Icon").Edit<Image>([](Image& image) {
        image.SetPreserveAspect(true);
    });
}

Piece Icon(float size)
{
    return Icon(nullptr, size);
}

Piece Picture(SpritePtr sprite, float width, float height)
{
    const auto show = [sprite = std::move(sprite)](Image& image) { image.SetSprite(sprite); };
    return Piece("Picture").With<IconImage>(show).Edit<Graphic>(IgnorePointers).Size(width, height);
}

Piece Shape(const Theme::SurfaceStyle& style)
{
    return Piece("Shape").Background(style).Edit<Graphic>(IgnorePointers);
}

Piece Tint(Color color)
{
    return Piece("Tint").With<Image>(IgnorePointers).Colored(color).Fill();
}

Piece Backdrop(Color top, Color bottom)
{
    const auto blend = [bottom](GradientImage& image) { image.bottomColor = bottom; };
    return Piece("Backdrop").With<GradientImage>(blend).Edit<Graphic>(IgnorePointers).Colored(top).Fill();
}

Piece Sunburst(float size, Color color)
{
    return Icon(Shapes::Rays(), size).Named("Sunburst").Colored(color).Pin(Anchor::Center).Spinning(24);
}

} // namespace Zavrinto::Content
