/*
 * Moves notifications from scheduled to fired. FireDue runs each frame and on pause changes, and
 * Fire either emits Received, when the game is focused and handles them itself, or puts them among
 * the shown, where Tap finds them.
 */
#include "engine/device/LocalNotifications.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

LocalNotifications::LocalNotifications()
{
    Runtime::Current().On(FramePhase::Messages).Add(this, &LocalNotifications::FireDue);
    // A paused game has no frames, and what fell due meanwhile was shown before the focus came back.
    Runtime::Current().PauseChanged.Add(this, &LocalNotifications::FireDue);
}

LocalNotifications& LocalNotifications::Instance()
{
    return Global<LocalNotifications>();
}

bool LocalNotifications::Initialize(bool handleReceivedInApplication, int firstPushId)
{
    _handleReceivedInApplication = handleReceivedInApplication;
    _nextPushId = firstPushId;
    _initialized = _available;
    return _initialized;
}

void LocalNotifications::Schedule(DeviceNotification notification)
{
    // Read before the move, which could otherwise empty the object first.
    const int id = notification.Id;
    _scheduled.insert_or_assign(id, std::move(notification));
}

void LocalNotifications::Push(DeviceNotification notification)
{
    if (!_pushEnabled)
        return;
    notification.Id = _nextPushId++;
    Fire(notification);
}

bool LocalNotifications::Tap(int id)
{
    // Lets a tap reach one that fell due since the last frame.
    FireDue();
    if (!_shown.contains(id))
        return false;
    // A copy, since the entry is gone before Clicked is emitted.
    const DeviceNotification tapped = _shown.at(id);
    _shown.erase(id);
    Clicked.Emit(tapped);
    return true;
}

void LocalNotifications::FireDue()
{
    for (const DeviceNotification& notification : _scheduled.Values()) {
        // The erase fails if a Received listener has cancelled this one during the loop, and then
        // it doesn't fire.
        if (notification.LocalTime <= Time::LocalNow() && _scheduled.erase(notification.Id))
            Fire(notification);
    }
}

void LocalNotifications::Fire(const DeviceNotification& notification)
{
    if (!_enabled)
        return;
    if (_handleReceivedInApplication && Runtime::Current().IsFocused())
        Received.Emit(notification);
    else
        _shown.insert_or_assign(notification.Id, notification);
}

} // namespace Engine
