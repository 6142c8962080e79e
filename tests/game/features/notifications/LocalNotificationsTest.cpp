#include "engine/device/LocalNotifications.h"
#include "engine/time/Time.h"
#include "game/design/DesignIds.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/IChestService.h"
#include "game/features/notifications/LootboxNotificationHandler.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/features/notifications/PlayerActivityNotificationHandler.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/notifications/INotificationService.h"
#include "game/integration/notifications/NotificationMessages.h"
#include "tests/game/support/EconomyTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;

/// Keeps what the handlers schedule.
struct RecordingNotifications final : INotificationService {
    void Initialize(bool) override {}
    // Returns the id that came in, so a caller sees its notification accepted under the id it
    // asked for. Nothing is replaced or dropped: two calls with the same id leave two entries.
    int ScheduleNotification(const NotificationData& data) override
    {
        Scheduled.push_back(data);
        return data.Id;
    }
    void CancelNotification(int) override {}
    void ReserveNotificationId(int) override {}
    // Passed on to the real model, unlike the empty overrides around it, because the tap test
    // consumes through INotificationService and then expects the model to have forgotten the tap.
    void ConsumeTappedNotification(NotificationType type) override { model->ConsumeTappedNotification(type); }

    Inject<NotificationModel> model;
    std::vector<NotificationData> Scheduled;
};

class LocalNotificationsTest : public EconomyTest {
protected:
    LocalNotificationsTest()
    {
        Context().Install<LocalizationInstaller>();
        Context().Bind<RecordingNotifications>().As<INotificationService>();
        Context().Bind<NotificationModel>().As<INotificationDataProvider>();
        Context().Bind<LootboxNotificationHandler>();
        Context().Bind<PlayerActivityNotificationHandler>();
        StartEconomy();
    }

    void TearDown() override
    {
        // The taps outlast the context, as they outlast a reload.
        Get<NotificationModel>().ConsumeTappedNotification(NotificationType::LootboxReady);
        // Comes last because the line before it still resolves the model from the context.
        EconomyTest::TearDown();
    }

    std::vector<NotificationData>& Scheduled() { return Get<RecordingNotifications>().Scheduled; }

    // Feeds one chest through the handler for available chests instead of writing to a model. The
    // chest test reuses id 2 with other times to move that chest from two hours ahead to now and
    // then into the past.
    void AddChest(std::int64_t id, DateTime openableAt)
    {
        const auto chest = std::make_shared<ChestVO>();
        chest->EntityId = id;
        chest->OpenableAt = openableAt;
        Get<IChestService>().HandleAvailableChestsResponse({chest});
    }
};

TEST_F(LocalNotificationsTest, TheNextChestIsAnnouncedUnlessItIsOpenableAlreadyOrTheShopIsLocked)
{
    const DateTime now = Time::UtcNow();
    AddChest(1, now + TimeSpan::FromHours(5));
    AddChest(2, now + TimeSpan::FromHours(2));
    Get<LootboxNotificationHandler>().ScheduleNotifications();
    EXPECT_TRUE(Scheduled().empty()) << "the chest shop is still locked";

    Grant(ResourceConstants::UnlockShop, 1);
    Get<LootboxNotificationHandler>().ScheduleNotifications();
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].Id, 3);
    // Of five and two hours the nearer one is announced, at exactly the time the chest opens.
    EXPECT_EQ(Scheduled()[0].DateTime, now + TimeSpan::FromHours(2));
    EXPECT_EQ(Scheduled()[0].Title, "A chest is waiting");
    EXPECT_EQ(Scheduled()[0].Text, "Your free chest has arrived. Come and see what's inside!");

    // CancelNotification() does nothing here, so without this the entry of the last round would
    // still be counted.
    Scheduled().clear();
    AddChest(2, Time::UtcNow());
    Get<LootboxNotificationHandler>().ScheduleNotifications();
    EXPECT_EQ(Scheduled().size(), 1u) << "a chest that opens this very moment is still announced";

    Scheduled().clear();
    // The other side of the boundary: zero seconds left still gives a notification, one second
    // past gives none.
    AddChest(2, Time::UtcNow() - TimeSpan::FromSeconds(1));
    Get<LootboxNotificationHandler>().ScheduleNotifications();
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(LocalNotificationsTest, ATappedChestNotificationIsKeptOnceUntilConsumed)
{
    int added = 0;
    Hub().Subscribe<NotificationMessages::TappedNotificationAdded>(this, [&] { ++added; });
    auto& handler = Get<LootboxNotificationHandler>();

    // Id 4 belongs to the activity notification, as the income test shows, so the chest handler
    // has to ignore it. The activity handler then gets its own id and keeps no tap either, which
    // leaves the count at 0.
    handler.HandleClickedNotification({.Id = 4});
    Get<PlayerActivityNotificationHandler>().HandleClickedNotification({.Id = 4});
    EXPECT_FALSE(DPL::NotificationDataProvider().HasTappedNotification(NotificationType::PlayerActivity));
    EXPECT_EQ(added, 0);

    handler.HandleClickedNotification({.Id = 3});
    // Each tap publishes its message, so two taps count 2, yet a single consume further down is
    // enough to clear the type.
    handler.HandleClickedNotification({.Id = 3});
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(DPL::NotificationDataProvider().HasTappedNotification(NotificationType::LootboxReady));

    Get<INotificationService>().ConsumeTappedNotification(NotificationType::LootboxReady);
    EXPECT_FALSE(DPL::NotificationDataProvider().HasTappedNotification(NotificationType::LootboxReady));
}

TEST_F(LocalNotificationsTest, TheTownsIncomeOfADayIsAnnouncedOnceThereIsAny)
{
    auto& handler = Get<PlayerActivityNotificationHandler>();
    handler.ScheduleNotifications();
    EXPECT_TRUE(Scheduled().empty()) << "no quarter is completed, so the town earns nothing";

    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    // The handler works out its own time, and the comparison below is exact, so this holds only
    // while the clock gives both the same moment.
    const DateTime fireTime = Time::UtcNow() + TimeSpan::FromHours(24);
    const std::int64_t income = DPL::CityProductionDataProvider().CalculateGeneratedAmount(*Quarter, fireTime);
    // At an income of 0 the handler would rightly schedule nothing, and the expectations below
    // would fail for the wrong reason.
    ASSERT_GT(income, 0);

    handler.ScheduleNotifications();
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].Id, 4);
    EXPECT_EQ(Scheduled()[0].DateTime, fireTime);
    EXPECT_EQ(Scheduled()[0].Title, "Brimvale misses you");
    EXPECT_EQ(Scheduled()[0].Text, Format("Your town has earned {0:n0} while you were away. Come and collect it!",
                                          static_cast<long long>(income)));
}

} // namespace

} // namespace Testing
