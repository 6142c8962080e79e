/*
 * Turns the design data of the served game into definitions and checks what a player needs to
 * start. The constructor parses the data, finds the default city and an idle resource, and keeps
 * the questlines a second time as wire messages by id. A flaw ends in ThrowUnusable, so a finished
 * catalogue has both its city and its idle resource.
 */
#include "server/ledger/GameCatalogue.h"

#include "game/design/DesignIds.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/network/wire/WireMessage.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

// Also handed to the parser, so flaws found there are reported in the same way as those found
// below.
[[noreturn]] void ThrowUnusable(const std::string& flaw)
{
    throw std::runtime_error("The game's design data cannot be used: " + flaw);
}

} // namespace

// Members are set in the order the class declares them: _definitions has to stay ahead of _city,
// which is looked up in it.
GameCatalogue::GameCatalogue(const SampleGame& game)
    : _source(game),
      _definitions(ParseGameDesign(game.Design, &ThrowUnusable)),
      _city(_definitions->Get<CityDefinition>(CityConstants::Default))
{
    if (!_city || !_city->InitialQuarter)
        ThrowUnusable("It has no default city with an initial quarter.");

    const auto resources = _definitions->GetAll<ResourceDefinition>();
    const auto idleResource = std::ranges::find_if(resources, &ResourceDefinition::HasTrait<IdleResourceTrait>);
    if (idleResource == resources.end())
        ThrowUnusable("It has no idle resource.");
    // If several resources have the trait, the first one counts.
    _idleResource = *idleResource;

    const std::string questlineType = Wire::TypeUrl<QuestlineDefinitionDTO>();
    for (const google::protobuf::Any& entry : game.Design.content()) {
        if (entry.type_url() != questlineType)
            continue;
        const auto questline = Wire::Parse<QuestlineDefinitionDTO>(entry.value());
        // Of two questlines with the same id, the later one stays.
        _questlineMessages[questline.id()] = questline;
    }
}

// Gives null for an unknown id, where Get refuses. The pointer holds as long as the catalogue
// does.
const QuestlineDefinitionDTO* GameCatalogue::FindQuestlineMessage(const std::string& questlineId) const
{
    const auto found = _questlineMessages.find(questlineId);
    return found == _questlineMessages.end() ? nullptr : &found->second;
}

} // namespace Zavrinto::Server
