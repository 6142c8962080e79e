/*
 * Runs the local notification service on a simulated device while the test controls time,
 * suspension and focus. It covers which ids are given out and when scheduled notifications are
 * withdrawn after the player returns. A handler adds a reminder whenever the game is left and
 * remembers a tap on it. The service is initialized before anything is scheduled.
 */
#include "engine/device/LocalNotifications.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/integration/notifications/LocalNotificationService.h"
#include "modules/application/ApplicationMessages.h"
#include "tests/game/support/EconomyTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;

constexpr int ReminderId = 3;

struct Reminder final : INotificationHandler {
    void ScheduleNotifications() override
    {
        // Due 60 seconds after the player leaves; the tap test stays away for 61, so the reminder
        // has been delivered by then.
        service->ScheduleNotification({.DateTime = DPL::DateTimeProvider().UtcNow().AddSeconds(60), .Id = ReminderId});
    }
    void HandleClickedNotification(const DeviceNotification& notification) override { tappedId = notification.Id; }

    Inject<INotificationService> service;
    int tappedId = 0;
};

class NotificationServiceTest : public EconomyTest {
protected:
    NotificationServiceTest()
    {
        Context().Bind<LocalNotificationService>().As<INotificationService>();
        Context().Bind<NotificationModel>();
        Context().Bind<Reminder>().As<INotificationHandler>();
        StartEconomy();
    }

    INotificationService& Service() { return Get<INotificationService>(); }
    // Returns the id the service settled on. The default of 0 leaves the choice to the service,
    // which is why a later call can return 2.
    int ScheduleIn(double seconds, int id = 0)
    {
        return Service().ScheduleNotification(Now().AddSeconds(seconds), "title", "text", {}, {}, id);
    }

    LocalNotifications& device = LocalNotifications::Instance();
};

TEST_F(NotificationServiceTest, TakesTheLowestIdThatIsNeitherPendingNorReserved)
{
    Service().Initialize(true);
    Service().ReserveNotificationId(1);
    EXPECT_EQ(ScheduleIn(10), 0);
    EXPECT_EQ(ScheduleIn(100), 2);
    ScheduleIn(10, 1);
    // Cancelling withdraws the notification but not the reservation, so id 1 is still skipped
    // below.
    Service().CancelNotification(1);

    // Moves past the 10-second notification, which frees id 0, while id 2 is still waiting for its
    // 100 seconds.
    Runtime().SkipTime(TimeSpan::FromSeconds(11));
    EXPECT_EQ(ScheduleIn(100), 0);
    // Id 0 is taken again, 1 is reserved and 2 is pending, so 3 is the lowest one left.
    EXPECT_EQ(ScheduleIn(100), 3);
    Service().CancelNotification(2);
    EXPECT_EQ(ScheduleIn(100), 2);

    EXPECT_EQ(ScheduleIn(100, 1000), INotificationService::InvalidId);
    EXPECT_TRUE(TakeError("out of range"));
}

TEST_F(NotificationServiceTest, ATapThatBringsTheGameBackArrivesBeforeEverythingIsWithdrawn)
{
    Service().Initialize(true);
    ScheduleIn(1000);
    Runtime().Suspend(TimeSpan::FromSeconds(61));

    EXPECT_TRUE(device.Tap(ReminderId));
    EXPECT_EQ(Get<Reminder>().tappedId, ReminderId);
    // The notification due after 1000 seconds is still there: withdrawal waits for the next step,
    // so that the tap reaches its handler first.
    EXPECT_EQ(device.Scheduled().size(), 1u);
    Step();
    EXPECT_TRUE(device.Scheduled().empty());
}

TEST_F(NotificationServiceTest, LeavingAgainKeepsTheNewNotificationsAndAReloadDropsThem)
{
    Service().Initialize(true);
    // Coming back asks for a withdrawal at the next step. Leaving again before that step must call
    // it off, or the new reminder would be lost.
    for (const bool focused : {false, true, false})
        Runtime().SetFocused(focused);
    Step();
    EXPECT_EQ(device.Scheduled().size(), 1u);

    Hub().Publish(Zavrinto::Modules::ApplicationMessages::OnReload{});
    EXPECT_TRUE(device.Scheduled().empty());
}

TEST_F(NotificationServiceTest, ADeviceWithoutNotificationsRecordsNothing)
{
    device.SetAvailable(false);
    Service().Initialize(true);
    EXPECT_EQ(ScheduleIn(10), 0);
    // Had the first call been recorded as pending, this one would return 1.
    EXPECT_EQ(ScheduleIn(10), 0);
    EXPECT_TRUE(device.Scheduled().empty());
}

} // namespace

} // namespace Testing
