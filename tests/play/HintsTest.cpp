#include "game/features/badges/IBadgeNotificationDataProvider.h"
#include "game/features/quests/QuestlineMessages.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Testing {

namespace {

using namespace Zavrinto;
using namespace Zavrinto::Game;

using HintsTest = PlayTest;

TEST_F(HintsTest, BadgesAndToastsWorkOnceAQuarterIsInView)
{
    Start();
    EXPECT_TRUE(Get<IBadgeNotificationDataProvider>().TryGetDataByType(BadgeNotificationDataType::AdCampaign));

    Get<Core::IMessageHubService>().Publish(QuestlineMessages::QuestTaskCompletedMessage{});
    RunFor(1);
    EXPECT_EQ(TextOf("Toast/Headline"), "Good news!");
    Screenshot("toast");
    RunFor(3);
    EXPECT_FALSE(IsShown("Toast"));
}

} // namespace

} // namespace Testing
