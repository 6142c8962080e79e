/*
 * Builds the plain picture elements that larger widgets are made of. The icon functions end in
 * Picture, which puts the sprite on an IconImage, while the ones that cover their parent colour a
 * graphic of their own. The calls only record steps, which run when the element is built.
 */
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

Element Icon(SpritePtr sprite, float size)
{
    return Picture(std::move(sprite), size, size).Named("Icon").Edit<Image>([](Image& image) {
        image.SetPreserveAspect(true);
    });
}

Element Icon(float size)
{
    return Icon(nullptr, size);
}

Element Picture(SpritePtr sprite, float width, float height)
{
    // The step keeps its own hold on the sprite, since it runs after this call returns and may run
    // once for each object built.
    const auto show = [sprite = std::move(sprite)](Image& image) { image.SetSprite(sprite); };
    return Element("Picture").With<IconImage>(show).Edit<Graphic>(IgnorePointers).Size(width, height);
}

Element Shape(const Theme::SurfaceStyle& style)
{
    return Element("Shape").Background(style).Edit<Graphic>(IgnorePointers);
}

Element Tint(Color color)
{
    // An IconImage would draw nothing here, as there is no sprite.
    return Element("Tint").With<Image>(IgnorePointers).Colored(color).Fill();
}

Element Backdrop(Color top, Color bottom)
{
    const auto blend = [bottom](GradientImage& image) { image.bottomColor = bottom; };
    return Element("Backdrop").With<GradientImage>(blend).Edit<Graphic>(IgnorePointers).Colored(top).Fill();
}

Element Sunburst(float size, Color color)
{
    return Icon(Shapes::Rays(), size).Named("Sunburst").Colored(color).Pin(Anchor::Center).Spinning(24);
}

} // namespace Zavrinto::Content
