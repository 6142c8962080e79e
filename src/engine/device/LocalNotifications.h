#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A notification as the device keeps it.
struct DeviceNotification {
    int Id = 0;
    DateTime LocalTime;
    std::string Title;
    std::string Text;
    OrderedMap<std::string, std::string> UserData;
    /// None for the default.
    std::optional<std::string> Profile;
    /// -1 leaves the badge alone.
    int BadgeNumber = -1;
};

/// Stands in for the phone's notification centre. It shows nothing: it keeps what is scheduled and what has fired, and
/// lets a test or a tool tap one. A Global.
class LocalNotifications final : public Owner {
public:
    LocalNotifications();

    static LocalNotifications& Instance();

    /// False where the device has no notifications. Pushed ones are numbered from `firstPushId` upward.
    bool Initialize(bool handleReceivedInApplication, int firstPushId);
    bool IsInitialized() const { return _initialized; }
    /// While they are off, a notification that falls due is dropped.
    void SetNotificationsEnabled(bool enabled) { _enabled = enabled; }
    void SetPushNotificationsEnabled(bool enabled) { _pushEnabled = enabled; }

    /// Replaces the one scheduled under the same id.
    void Schedule(DeviceNotification notification);
    void Cancel(int id) { _scheduled.erase(id); }
    void CancelAll() { _scheduled.clear(); }
    void HideAll() { _shown.clear(); }

    Signal<const DeviceNotification&> Clicked;
    /// One fired while the game had the focus.
    Signal<const DeviceNotification&> Received;

    // The device's side.

    void SetAvailable(bool available) { _available = available; }
    std::vector<DeviceNotification> Scheduled() const { return _scheduled.Values(); }
    std::vector<DeviceNotification> Shown() const { return _shown.Values(); }
    /// Delivers it as if a server had pushed it.
    void Push(DeviceNotification notification);
    /// False when none with this id is shown.
    bool Tap(int id);

private:
    void FireDue();
    void Fire(const DeviceNotification& notification);

    OrderedMap<int, DeviceNotification> _scheduled;
    OrderedMap<int, DeviceNotification> _shown;
    int _nextPushId = 0;
    bool _available = true;
    bool _initialized = false;
    bool _handleReceivedInApplication = false;
    bool _enabled = false;
    bool _pushEnabled = false;
};

} // namespace Engine
