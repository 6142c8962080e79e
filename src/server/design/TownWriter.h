#pragma once

#include "server/design/QuestPlan.h"

class QuarterPrestigeDefinitionDTO;

namespace Zavrinto::Server {

/// Writes the city: its quarters with their prestige levels, buildings and quests, the managers, and the sets that
/// buffs aim at. Lives for one call of Write.
class TownWriter {
public:
    using Json = DesignWriter::Json;

    TownWriter(GameDesignResponse& design, Json quarters, Json buildings, Json managers, int prestigeUnlockLevel);

    void Write();

private:
    void WriteQuarter(const Json& quarter, const std::string& previousId);
    QuarterPrestigeDefinitionDTO WritePrestigeLevel(const Json& quarter, int level);
    void WriteConstruction(QuarterPrestigeDefinitionDTO& prestige, const Json& quarter, int level) const;
    void WriteCityIncome(QuarterPrestigeDefinitionDTO& prestige, const Json& quarter, int level);
    PlannedBuilding WriteBuilding(QuarterPrestigeDefinitionDTO& prestige, const Json& quarter, int level,
                                  int slotIndex);
    void WriteMilestoneRewards();
    void WriteManager(const Json& manager);
    const Json& Stage(int level) const { return _quarters.at("prestigeLevels").at(level); }
    void AddToSet(const std::string& target, DefinitionReferenceDTO member);

    GameDesignResponse& _design;
    const Json _quarters;
    const Json _buildings;
    const Json _managers;
    const int _prestigeUnlockLevel;
    /// Those that the quarters written so far hand out.
    std::set<std::string> _ownedManagers;
    std::map<std::string, DefinitionSetDTO> _sets;
};

} // namespace Zavrinto::Server
