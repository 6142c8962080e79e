#pragma once

#include "game/design/GameDefinitionModel.h"
#include "schema/questline.pb.h"
#include "server/Refusal.h"
#include "server/design/SampleGame.h"

namespace Zavrinto::Server {

/// The game being served: as it goes on the wire, and as the definitions that the client makes of it. Never changes.
class GameCatalogue {
public:
    /// Throws std::runtime_error for data that no player could start with.
    explicit GameCatalogue(const SampleGame& game);

    const SampleGame& Source() const { return _source; }
    const Game::IGameDefinitionDataProvider& Definitions() const { return *_definitions; }

    /// Refuses an unknown id.
    template <class T>
    const T& Get(const std::string& definitionId) const
    {
        return Found(_definitions->Get<T>(definitionId), "The definition '" + definitionId + "'");
    }

    const Game::CityDefinition& City() const { return *_city; }
    const Game::ResourceDefinition& IdleResource() const { return *_idleResource; }
    const QuestlineDefinitionDTO* FindQuestlineMessage(const std::string& questlineId) const;

private:
    SampleGame _source;
    std::unique_ptr<Game::GameDefinitionModel> _definitions;
    const Game::CityDefinition* _city = nullptr;
    const Game::ResourceDefinition* _idleResource = nullptr;
    std::map<std::string, QuestlineDefinitionDTO> _questlineMessages;
};

} // namespace Zavrinto::Server
