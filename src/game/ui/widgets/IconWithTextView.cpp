/*
 * Hands the text to the label and the definition to the icon widget, which sets itself up from it.
 */
#include "game/ui/widgets/IconWithTextView.h"

#include "engine/ui/Text.h"
#include "game/ui/widgets/AssetIconWidget.h"

namespace Zavrinto::Game {

void IconWithTextView::SetData(const GameDefinition& definition, std::string text)
{
    textComponent->SetText(std::move(text));
    iconComponent->Init(definition);
}

} // namespace Zavrinto::Game
