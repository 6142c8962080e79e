#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using Zavrinto::Modules::IdleNumber;

class AwayEarningsTest : public PlayTest {
protected:
    QuarterPtr Quarter()
    {
        QuarterPtr quarter = Get<ICitiesDataProvider>().SelectedQuarter();
        if (!quarter)
            throw std::runtime_error("No quarter is selected");
        return quarter;
    }
};

TEST_F(AwayEarningsTest, WhatTheBoostedWelcomePaysIsOfferedAgainWhenNoActionFollowed)
{
    GrowTown(*this, 1, LastQuarter::UnderConstruction);
    Tap("QuarterEnteredPopup/CollectButton");
    // Little enough money that what the quarter earns shows.
    Cheat("idle-resource", {{"definition-id", Quarter()->IdleResource.Definition->DefinitionId},
                            {"amount", "-1ZZ"},
                            {"active-quarter-id", Quarter()->DefinitionId()}});

    Restart(TimeSpan::FromHours(3));
    WaitFor("QuarterEnteredPopup/AdButton");
    const IdleNumber offered = Quarter()->LastIdleProductionAmount;
    ASSERT_GT(offered, IdleNumber::Zero);
    LetPass(TimeSpan::FromSeconds(5));
    ASSERT_GT(Quarter()->IdleResource.Amount, IdleNumber::Zero) << "the quarter earns while the dialog is open";
    Tap("QuarterEnteredPopup/AdButton");
    WaitFor("AdPlaceholder");
    WaitUntil([this] { return !IsShown("AdPlaceholder"); }, "the video to end", 60);
    WaitUntil([this] { return !IsShown("QuarterEnteredPopup"); }, "the doubled welcome");
    EXPECT_GE(Quarter()->IdleResource.Amount, offered * 2.0);

    // Nothing has told the server of the payout, so it must not count those hours as paid either.
    Restart();
    LetPass(TimeSpan::FromSeconds(2));
    EXPECT_GE(Quarter()->IdleResource.Amount + Quarter()->LastIdleProductionAmount, offered);
}

} // namespace
} // namespace Testing
