/*
 * Puts the given string into the row's text widget, which must be assigned before Init is called.
 */
#include "game/ui/dialogs/options/SimpleTextListEntry.h"

#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void SimpleTextListEntry::Init(const std::string& text)
{
    Text->SetText(text);
}

} // namespace Zavrinto::Game
