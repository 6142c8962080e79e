#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/features/ranking/RankingVO.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// One place of a ranking. The name is the player's own choice, so it is shown as written; only the mark of the
/// player's own row is markup.
class RankingListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> rank;
    Engine::Handle<Engine::Text> name;
    Engine::Handle<Engine::Text> score;
    /// Nothing sets it yet.
    Engine::Callback<> onClick;

    void Init(const RankingEntryVO& entry, bool isRequestedEntity);

    /// What the name label holds.
    static std::string NameMarkup(const RankingEntryVO& entry, bool isRequestedEntity);
};

} // namespace Zavrinto::Game
