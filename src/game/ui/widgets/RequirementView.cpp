/*
 * Keeps the met flag and repaints background, icon and label in the matching look.
 */
#include "game/ui/widgets/RequirementView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void RequirementView::SetText(std::string value)
{
    text->SetText(std::move(value));
}

void RequirementView::SetIsRequirementMet(bool met)
{
    _isRequirementMet = met;
    background->SetColor(met ? normalBackground : disabledBackground);
    icon->SetColor(met ? normalContent : disabledContent);
    icon->SetSprite(met ? normalIcon : disabledIcon);
    // Read back from the icon, so label and icon share one content color.
    text->SetColor(icon->GetColor());
}

} // namespace Zavrinto::Game
