/*
 * Follows quest toasts from the message or the work that brings them up to the place a tap on them
 * leads to. The first test publishes the message by hand, while the other two finish a real task
 * with WorkOnATask. A tap opens the task's details in the quarter, and from the city it leads back
 * into the quarter first.
 */
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/features/badges/IBadgeNotificationDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestlineMessages.h"
#include "schema/questline.pb.h"
#include "tests/play/support/Journey.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Testing {

namespace {

using namespace Zavrinto;
using namespace Zavrinto::Game;

using HintsTest = Journey;

TEST_F(HintsTest, BadgesAndToastsWorkOnceAQuarterIsInView)
{
    Start();
    EXPECT_TRUE(Get<IBadgeNotificationDataProvider>().TryGetDataByType(BadgeNotificationDataType::AdCampaign));

    // The message carries no task, so the headline must not depend on one.
    Get<Core::IMessageHubService>().Publish(QuestlineMessages::QuestTaskCompletedMessage{});
    RunFor(1);
    EXPECT_EQ(TextOf("Toast/Headline"), "Good news!");
    RunFor(3);
    EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(HintsTest, ATaskDoneInPlayShowsOneToastThatOpensTheTask)
{
    Start();
    const auto* questline = Quarter()->PrestigeDefinition().QuestlineDefinition;
    // Kept from before the work, so that the later checks concern this task and not the one that
    // follows it.
    const TaskProgressionPtr first = Get<IQuestlineDataProvider>().GetActiveQuests(questline).at(Slot1);

    WorkOnATask();
    ASSERT_TRUE(first->IsGoalReached());
    WaitFor("Toast/Headline");
    EXPECT_EQ(TextOf("Toast/Headline"), "Good news!");
    EXPECT_EQ(TextOf("Toast/Description"), "A quest is done. Claim your reward!");
    Screenshot("quest-toast");

    Tap("Toast/Card");
    EXPECT_EQ(TextOf("QuestDetailsPopup/Goal"), first->GetDescription());
    EXPECT_TRUE(IsShown("Toast")) << "a tap does not shorten its time";
    RunFor(3);
    EXPECT_FALSE(IsShown("Toast"));

    Tap("CollectButton");
    Unbox();
    // Looked up again by its definition, which asks the provider for the state after the reward
    // was collected.
    EXPECT_EQ(Get<IQuestlineDataProvider>().GetTaskProgression(*first->TaskDefinition)->State, COMPLETED);
    EXPECT_FALSE(IsShown("Toast")) << "the next task is no news";
}

TEST_F(HintsTest, AQuestToastTappedInTheCityLeadsIntoTheQuarterOfItsTask)
{
    Start();
    WorkOnATask();
    WaitFor("Toast/Headline");
    // Leaves the quarter while the toast is still up, which is the case to be tested.
    PressBack();
    WaitForCity();
    // Cut off as the scene switched, it is shown again from the start.
    Tap("Toast/Card");
    WaitForQuarter();
    EXPECT_TRUE(IsShown("Quest1/Collectable"));
}

} // namespace

} // namespace Testing
