/*
 * Feeds the sprite's proportions to the fitter before the base class lays out or enables, so a
 * sprite swapped in the meantime counts at the next layout.
 */
#include "game/ui/widgets/UiEnvelopeImageInParent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Zavrinto::Game {

using namespace Engine;

void UiEnvelopeImageInParent::SetLayout(int axis)
{
    TakeSpriteAspect();
    AspectRatioFitter::SetLayout(axis);
}

void UiEnvelopeImageInParent::OnEnable()
{
    TakeSpriteAspect();
    AspectRatioFitter::OnEnable();
}

void UiEnvelopeImageInParent::TakeSpriteAspect()
{
    const auto* image = Object().GetComponent<Image>();
    if (!image || !image->GetSprite())
        return;
    const Vector2 size = image->GetSprite()->Size();
    // A sprite 200 wide and 100 high gives 2; a height of 0 keeps the former ratio.
    if (size.y > 0)
        SetAspectRatio(size.x / size.y);
}

} // namespace Zavrinto::Game
