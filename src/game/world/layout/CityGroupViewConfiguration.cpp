/*
 * Turns a layout's slots and decorations into positions local to the group. A slot leads to its
 * entry, the entry's cell id to a cell of the shared grid, and the cell to a position for the
 * mode, to which the entry's offset is added.
 */
#include "game/world/layout/CityGroupViewConfiguration.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;

const EntityEntry* CityGroupViewConfiguration::GetEntityEntry(BuildingSlotEnum slot) const
{
    // Entries without an entity are skipped before their slot is read. The first match wins.
    const auto found = std::ranges::find_if(
        Entities, [slot](const EntityEntry& entry) { return entry.Entity && entry.Entity->Slot == slot; });
    return found == Entities.end() ? nullptr : &*found;
}

const CityGroupCell* CityGroupViewConfiguration::GetEntityCell(BuildingSlotEnum slot) const
{
    const EntityEntry* entry = GetEntityEntry(slot);
    return entry ? cityGroupSize->GetCell(entry->Cell) : nullptr;
}

Vector3 CityGroupViewConfiguration::GetEntityEntrySlotLocalPosition(CityGroupMode mode, BuildingSlotEnum slot,
                                                                    CityGroupCell::Orientation orientation) const
{
    const CityGroupCell* cell = GetEntityCell(slot);
    // A cell is found only through an entry, so the second lookup can't give null here.
    return cell ? cell->GetLocalPosition(orientation, mode) + GetEntityEntry(slot)->Offset : Vector3(0);
}

Vector3 CityGroupViewConfiguration::GetDecorationLocalPosition(CityGroupMode mode, const DecorationEntry& entry) const
{
    const CityGroupCell* cell = cityGroupSize->GetCell(entry.Cell);
    const Vector3 center = cell ? cell->GetLocalPosition(CityGroupCell::Orientation::Center, mode) : Vector3(0);
    // Without a cell the offset still applies, counted from the group's corner.
    return center + (mode == CityGroupMode::City ? entry.OffsetCity : entry.OffsetQuarter);
}

Vector3 CityGroupViewConfiguration::GetLocalCenter(CityGroupMode mode) const
{
    const Vector2 size = cityGroupSize->GetSize(mode);
    // The grid's y runs along the world's z: a size of 10 by 6 has its center at (5, 0, 3).
    return {size.x / 2, 0, size.y / 2};
}

const CityGroupViewConfiguration* CityGroupViewsConfiguration::GetViewConfiguration(std::string_view definitionId) const
{
    const auto found =
        std::ranges::find(configurations, definitionId, &CityGroupViewConfiguration::CityGroupDefinitionId);
    return found == configurations.end() ? nullptr : &*found;
}

} // namespace Zavrinto::Game
