/*
 * Schedules a reminder one day ahead that names the income of the selected city's quarters.
 * Without a selected city or any income, nothing is scheduled.
 */
#include "game/features/notifications/PlayerActivityNotificationHandler.h"

#include "engine/time/Time.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/notifications/NotificationType.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/notifications/INotificationService.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

using namespace Engine;

void PlayerActivityNotificationHandler::ScheduleNotifications()
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    if (!city)
        return;

    // The same moment serves as firing time and as the time the income is worked out for.
    // Scheduled on Monday at 10:00, the text states the amount for Tuesday at 10:00, when the
    // player reads it.
    const DateTime fireTime = Time::UtcNow() + TimeSpan::FromDays(1);
    std::int64_t income = 0;
    for (const auto& [id, quarter] : city->Quarters)
        income += DPL::CityProductionDataProvider().CalculateGeneratedAmount(*quarter, fireTime);
    if (income == 0)
        return;

    namespace Keys = LocaKeys::Base::LocalNotificationMessage;
    _notificationService->ScheduleNotification({.DateTime = fireTime,
                                                .Title = Loca::GetText(Keys::PlayerActivityTitle),
                                                .Text = Loca::GetText(Keys::PlayerActivityMessage, income),
                                                .Id = static_cast<int>(NotificationType::PlayerActivity)});
}

} // namespace Zavrinto::Game
