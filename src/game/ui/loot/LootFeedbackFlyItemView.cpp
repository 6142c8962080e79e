/*
 * Fills a pooled item with an icon and a text and switches it on. Both Show overloads set the icon
 * first and end in ShowText, which activates the object, so an item whose icon can't be set isn't
 * activated by that call.
 */
#include "game/ui/loot/LootFeedbackFlyItemView.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/loot/LootFeedbackResource.h"
#include "game/ui/widgets/ResourceIconWidget.h"

namespace Zavrinto::Game {

using namespace Engine;

void LootFeedbackFlyItemView::Show(const LootFeedbackResource& payload)
{
    resourceIconWidget->Init(Require(payload.Definition(), "The flying resource's definition"), false);
    ShowText(payload.AmountText());
}

void LootFeedbackFlyItemView::Show(std::string text, const ResourceVO& resource)
{
    resourceIconWidget->Init(resource, false);
    ShowText(std::move(text));
}

void LootFeedbackFlyItemView::Hide()
{
    Object().SetActive(false);
}

void LootFeedbackFlyItemView::SetTextColor(Color color)
{
    amountText->SetColor(color);
}

void LootFeedbackFlyItemView::Awake()
{
    // The presenter resizes this transform for some flights, so the authored size is kept here to
    // be restored later.
    _defaultSizeDelta = iconWidgetTransform->SizeDelta();
}

void LootFeedbackFlyItemView::ShowText(std::string text)
{
    amountText->SetText(std::move(text));
    // Only the alpha changes: the text becomes fully opaque and keeps its colour.
    SetTextColor(amountText->GetColor().WithAlpha(1));
    Object().SetActive(true);
}

} // namespace Zavrinto::Game
