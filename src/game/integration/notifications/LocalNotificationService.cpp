/*
 * Schedules local notifications on the device and keeps a table of fire times, indexed by id, to
 * know which ids are free. Losing focus makes the handlers schedule; regaining it starts a routine
 * that withdraws everything at the end of the frame. A slot holds UnusedNotificationDate when
 * free, ReservedNotificationDate when kept out of the automatic choice, and otherwise the UTC time
 * at which its notification fires. Initialize has to come first, for until the device is
 * initialized nothing is scheduled.
 */
#include "game/integration/notifications/LocalNotificationService.h"

#include "engine/core/Log.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Platform.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/integration/logger/LoggerGame.h"
#include "modules/application/ApplicationMessages.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;
using namespace Core;
using namespace Modules;

namespace {

LocalNotifications& Device()
{
    return LocalNotifications::Instance();
}

// CancelAll takes back what is still to fire, HideAll what is already on display.
void WithdrawAll()
{
    Device().CancelAll();
    Device().HideAll();
}

} // namespace

LocalNotificationService::LocalNotificationService(IMessageHubService& hub, IDateTimeProvider& dateTimeProvider,
                                                   ICoroutineService& coroutineService)
    : _hub(hub), _dateTimeProvider(dateTimeProvider), _coroutineService(coroutineService)
{
    _fireTimes.fill(UnusedNotificationDate);
    // Subscribed here and not in Initialize, so a reload may arrive before the device is set up;
    // OnReload checks for that.
    _hub.Subscribe<ApplicationMessages::OnReload>(this, &LocalNotificationService::OnReload);
}

void LocalNotificationService::Initialize(bool pushNotificationsEnabled)
{
    // Added before the device is initialized, so a tap reported during that call already has a
    // listener.
    Device().Clicked.Add(this, &LocalNotificationService::OnClicked);
    // Taking over what arrives during play, and then ignoring it, keeps it off the screen.
    if (Device().Initialize(/*handleReceivedInApplication=*/true, FirstPushNotificationId)) {
        Device().SetNotificationsEnabled(true);
        Device().SetPushNotificationsEnabled(pushNotificationsEnabled);
    }
    _hub.Subscribe(this, &LocalNotificationService::OnFocus);
}

int LocalNotificationService::ScheduleNotification(const NotificationData& data)
{
    // Comes before the choice of an id, so that ids whose notifications have fired can be used
    // again.
    ReleaseExpiredIds();
    const int id = data.Id != 0 ? data.Id : LowestFreeId();
    if (!CheckId(id))
        return InvalidId;
    // The id is answered but not recorded, so an automatic one stays free for the next request.
    if (!Device().IsInitialized())
        return id;

    Device().Schedule({
        .Id = id,
        .LocalTime = data.DateTime.ToLocalTime(),
        .Title = data.Title,
        .Text = data.Text,
        .UserData = data.UserData,
        .Profile = data.NotificationProfile,
    });
    // Kept in UTC, because ReleaseExpiredIds compares it with UtcNow; only the device gets local
    // time.
    RecordUnlessReserved(id, data.DateTime);
    return id;
}

void LocalNotificationService::CancelNotification(int id)
{
    if (!Device().IsInitialized() || !CheckId(id))
        return;
    Device().Cancel(id);
    RecordUnlessReserved(id, UnusedNotificationDate);
}

void LocalNotificationService::ReserveNotificationId(int id)
{
    if (CheckId(id))
        _fireTimes[id] = ReservedNotificationDate;
}

void LocalNotificationService::ConsumeTappedNotification(NotificationType type)
{
    _model->ConsumeTappedNotification(type);
}

void LocalNotificationService::Dispose()
{
    _hub.UnsubscribeAll(this);
}

// Guards the index into _fireTimes as well: 0 to 999 pass, while 1000 and the -1 that LowestFreeId
// gives for a full table fail.
bool LocalNotificationService::CheckId(int id)
{
    if (id >= 0 && id < FirstPushNotificationId)
        return true;
    CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Notification id {0} is out of range, or none is free.", id);
    return false;
}

// A reserved slot holds the greatest date and so never expires. A free one is merely overwritten
// with the same value.
void LocalNotificationService::ReleaseExpiredIds()
{
    const DateTime now = _dateTimeProvider.UtcNow();
    std::ranges::replace_if(_fireTimes, [now](DateTime fireTime) { return fireTime < now; }, UnusedNotificationDate);
}

// With 0 reserved, 1 waiting to fire and 2 unused, this gives 2.
int LocalNotificationService::LowestFreeId() const
{
    const auto found = std::ranges::find(_fireTimes, UnusedNotificationDate);
    return found == _fireTimes.end() ? InvalidId : static_cast<int>(found - _fireTimes.begin());
}

// Keeps a reservation through scheduling and cancelling: if id 5 is reserved, then scheduled and
// cancelled, its slot still holds ReservedNotificationDate and the automatic choice goes on
// skipping it.
void LocalNotificationService::RecordUnlessReserved(int id, DateTime fireTime)
{
    if (_fireTimes[id] != ReservedNotificationDate)
        _fireTimes[id] = fireTime;
}

void LocalNotificationService::OnFocus(const EngineApplicationStateMessages::OnFocusMessage& message)
{
    // If focus is lost again before the frame ends, a withdrawal still pending would wipe out what
    // the handlers are about to schedule.
    _cancelRoutine.Stop();
    if (message.HasFocus) {
        _cancelRoutine = _coroutineService.StartCoroutine(CancelAllAtEndOfFrame());
        return;
    }
    for (INotificationHandler* handler : _handlers.Get())
        handler->ScheduleNotifications();
}

Routine LocalNotificationService::CancelAllAtEndOfFrame()
{
    // The tap that brought the game back is delivered first.
    co_yield WaitForEndOfFrame{};
    // In the editor nothing is withdrawn on return.
    if (Platform::Current() != RuntimePlatform::Editor)
        WithdrawAll();
}

void LocalNotificationService::OnClicked(const DeviceNotification& notification)
{
    for (INotificationHandler* handler : _handlers.Get())
        handler->HandleClickedNotification(notification);
}

void LocalNotificationService::OnReload()
{
    if (!Device().IsInitialized())
        return;
    WithdrawAll();
    Device().SetNotificationsEnabled(false);
    Device().Clicked.RemoveAll(this);
}

} // namespace Zavrinto::Game
