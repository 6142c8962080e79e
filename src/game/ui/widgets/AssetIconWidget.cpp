/*
 * Shows a definition's sprite, or the default sprite with the definition's id as a label when
 * there is none. Init fetches the sprite from the icon factory and hands it to SetIconSprite,
 * which decides between the two looks. The colour, tween and raycast calls act on the same image
 * in either look.
 */
#include "game/ui/widgets/AssetIconWidget.h"

#include "engine/animation/UiAnimated.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/GameDefinition.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void AssetIconWidget::Init(const GameDefinition& definition)
{
    SetIconSprite(definition, _iconFactory->GetDefinitionSprite(definition, IconSourceSize::Small));
}

void AssetIconWidget::SetIconSprite(const GameDefinition& definition, SpritePtr sprite)
{
    if (!sprite) {
        ShowNotFound(definition);
        return;
    }
    // An earlier definition without a sprite may have left its label showing.
    if (_notFoundTextInstance)
        _notFoundTextInstance->Object().SetActive(false);
    icon->SetSprite(std::move(sprite));
}

void AssetIconWidget::SetIconColor(Color color)
{
    icon->SetColor(color);
}

Tween AssetIconWidget::SetIconTweenColor(Color color, float duration)
{
    return Tweens::ColorTo(*icon, color, duration);
}

void AssetIconWidget::SetIconRaycastTargetActive(bool active)
{
    icon->SetRaycastTarget(active);
}

void AssetIconWidget::ShowNotFound(const GameDefinition& definition)
{
    // Made on the first miss, then hidden and reused.
    if (!_notFoundTextInstance)
        _notFoundTextInstance = notFoundTextTemplate.Instantiate(icon->Object()).GetComponent<Text>();
    icon->SetSprite(defaultSprite);
    _notFoundTextInstance->Object().SetActive(true);
    _notFoundTextInstance->SetText(definition.DefinitionId);
}

} // namespace Zavrinto::Game
