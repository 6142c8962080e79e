#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "engine/routines/Routine.h"
#include "game/integration/notifications/INotificationHandler.h"
#include "game/integration/notifications/INotificationService.h"
#include "modules/application/EngineApplicationStateMessages.h"

#include <array>

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class NotificationModel;

/// Has the handlers schedule their notifications when the game loses focus, and withdraws them all when it returns.
/// The main context owns it.
class LocalNotificationService final : public Engine::Owner, public INotificationService, public Engine::IDisposable {
public:
    /// Local ids lie below this, and pushed ones start here.
    static constexpr int FirstPushNotificationId = 1000;

    LocalNotificationService(Core::IMessageHubService& hub, Modules::IDateTimeProvider& dateTimeProvider,
                             Core::ICoroutineService& coroutineService);

    using INotificationService::ScheduleNotification;

    void Initialize(bool pushNotificationsEnabled) override;
    int ScheduleNotification(const NotificationData& data) override;
    void CancelNotification(int id) override;
    void ReserveNotificationId(int id) override;
    void ConsumeTappedNotification(NotificationType type) override;
    void Dispose() override;

private:
    static constexpr Engine::DateTime UnusedNotificationDate = Engine::DateTime::MinValue();
    static constexpr Engine::DateTime ReservedNotificationDate = Engine::DateTime::MaxValue();

    /// Logs an id that is out of range.
    static bool CheckId(int id);
    void ReleaseExpiredIds();
    int LowestFreeId() const;
    void RecordUnlessReserved(int id, Engine::DateTime fireTime);
    void OnFocus(const Modules::EngineApplicationStateMessages::OnFocusMessage& message);
    Engine::Routine CancelAllAtEndOfFrame();
    void OnClicked(const Engine::DeviceNotification& notification);
    void OnReload();

    Core::IMessageHubService& _hub;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Core::ICoroutineService& _coroutineService;
    Engine::InjectAll<INotificationHandler> _handlers;
    Engine::Inject<NotificationModel> _model;
    /// By id.
    std::array<Engine::DateTime, FirstPushNotificationId> _fireTimes;
    Engine::RoutineHandle _cancelRoutine;
};

} // namespace Zavrinto::Game
