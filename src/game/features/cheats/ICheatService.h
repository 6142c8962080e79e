#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

namespace Zavrinto::Game {

struct CheatParam {
    std::string Id;
    std::string DefaultValue;
    /// Empty for free text.
    std::vector<std::string> PossibleValues;
};

/// An operation that the server offers to developers.
struct Cheat {
    std::string Name;
    std::string Description;
    Engine::OrderedMap<std::string, CheatParam> Params;
};

/// Parameter values by id.
using CheatParameters = Engine::OrderedMap<std::string, std::string>;

/// Keeps the server's cheats and runs them. A build without developer tools need not bind it.
class ICheatService {
public:
    virtual ~ICheatService() = default;

    /// Replaces cheats of the same name, and keeps the others.
    virtual void UpdateCheats(const std::vector<Cheat>& cheats) = 0;
    /// Without parameters, so that the server's defaults apply.
    virtual void Execute(const Cheat& cheat) = 0;
    virtual void Execute(const std::string& cheat, const CheatParameters& parameters) = 0;
};

} // namespace Zavrinto::Game
