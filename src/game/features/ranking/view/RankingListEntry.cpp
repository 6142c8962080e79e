/*
 * Fills the three labels of a ranking row, with the score written in the current culture's format.
 */
#include "game/features/ranking/view/RankingListEntry.h"

#include "engine/core/CurrentCulture.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

std::string RankingListEntry::NameMarkup(const RankingEntryVO& entry, bool isRequestedEntity)
{
    // Escaping has to come before the colour tag is added: done afterwards it would escape the tag
    // too.
    const std::string shown = Engine::RichText::Escape(entry.Name + " (" + entry.EntityId + ")");
    return isRequestedEntity ? "<color=\"black\">" + shown + "</color>" : shown;
}

void RankingListEntry::Init(const RankingEntryVO& entry, bool isRequestedEntity)
{
    rank->SetText(std::to_string(entry.Rank));
    name->SetRichText(true);
    name->SetText(NameMarkup(entry, isRequestedEntity));
    score->SetText(Engine::FormatValue(entry.Score, {}, Engine::CurrentCulture()));
}

} // namespace Zavrinto::Game
