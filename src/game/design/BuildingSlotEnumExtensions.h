#pragma once

#include "game/design/DesignFwd.h"

#include <array>

/// The order of the building slots. Their numbers fall as the slots rise, so never compare the values themselves.
namespace Zavrinto::Game::BuildingSlotEnumExtensions {

inline constexpr int SlotCount = 9;

/// The slots 1 to 9, then the enumeration's default value.
extern const std::array<BuildingSlotEnum, SlotCount + 1> SortedEnums;

/// These wrap around SortedEnums, and give the default value for an unknown slot.
BuildingSlotEnum Next(BuildingSlotEnum slot);
BuildingSlotEnum Previous(BuildingSlotEnum slot);

bool IsFirst(BuildingSlotEnum slot);
bool IsGreaterThan(BuildingSlotEnum slot, BuildingSlotEnum other);

/// The position in SortedEnums, from 1; 0 for an unknown slot.
int ToInt(BuildingSlotEnum slot);
/// The entry of SortedEnums, from 0, so not the inverse of ToInt. Throws std::out_of_range.
BuildingSlotEnum FromInt(int index);

} // namespace Zavrinto::Game::BuildingSlotEnumExtensions
