/*
 * Keeps the latest amount for each kind of badge in the model it was given.
 */
#include "game/features/badges/BadgeNotificationDataProvider.h"

namespace Zavrinto::Game {

void BadgeNotificationDataProvider::AddOrUpdateDataByType(BadgeNotificationDataType type, int amount)
{
    _model.BadgeNotificationDataByType[type] = {.Type = type, .Amount = amount};
}

const BadgeNotificationData* BadgeNotificationDataProvider::TryGetDataByType(BadgeNotificationDataType type) const
{
    // Map nodes stay put, so the pointer stays valid and shows later amounts of the same type.
    const auto found = _model.BadgeNotificationDataByType.find(type);
    return found == _model.BadgeNotificationDataByType.end() ? nullptr : &found->second;
}

} // namespace Zavrinto::Game
