/*
 * Ranks building slots by their place in SortedEnums instead of by their numeric values. The other
 * functions build on that table, most of them through ToInt, so its order decides what counts as
 * next, first or greater.
 */
#include "game/design/BuildingSlotEnumExtensions.h"

#include "schema/gamedesign-enums.pb.h"

#include <algorithm>

namespace Zavrinto::Game::BuildingSlotEnumExtensions {

const std::array<BuildingSlotEnum, SlotCount + 1> SortedEnums{
    BUILDING_SLOT_1, BUILDING_SLOT_2, BUILDING_SLOT_3, BUILDING_SLOT_4, BUILDING_SLOT_5,
    BUILDING_SLOT_6, BUILDING_SLOT_7, BUILDING_SLOT_8, BUILDING_SLOT_9, PROTO_DEFAULT_BUILDINGSLOTENUM};

namespace {

BuildingSlotEnum Neighbour(BuildingSlotEnum slot, int step)
{
    const int position = ToInt(slot);
    if (position == 0)
        return PROTO_DEFAULT_BUILDINGSLOTENUM;
    const int count = SortedEnums.size();
    // Adding count keeps the left side of % from going negative. Previous of slot 1 gives (1 - 1 -
    // 1 + 10) % 10 = 9, the default value; Next of that gives (10 - 1 + 1 + 10) % 10 = 0, slot 1
    // again.
    return SortedEnums[(position - 1 + step + count) % count];
}

} // namespace

BuildingSlotEnum Next(BuildingSlotEnum slot)
{
    return Neighbour(slot, 1);
}

BuildingSlotEnum Previous(BuildingSlotEnum slot)
{
    return Neighbour(slot, -1);
}

bool IsFirst(BuildingSlotEnum slot)
{
    return slot == SortedEnums.front();
}

bool IsGreaterThan(BuildingSlotEnum slot, BuildingSlotEnum other)
{
    return ToInt(slot) > ToInt(other);
}

int ToInt(BuildingSlotEnum slot)
{
    const auto found = std::ranges::find(SortedEnums, slot);
    return found == SortedEnums.end() ? 0 : static_cast<int>(found - SortedEnums.begin()) + 1;
}

BuildingSlotEnum FromInt(int index)
{
    return SortedEnums.at(index);
}

} // namespace Zavrinto::Game::BuildingSlotEnumExtensions
