/*
 * Watches the cash counter frame by frame while a welcome-back reward is paid and requires that it
 * never drops on its way up. The set-up builds a town that keeps earning by itself, so regular
 * income and the flying coins of the reward overlap. Each round queues a reward, records the
 * counter's text at the end of every frame, collects with or without a video, and then inspects
 * the recording. The recorder is keyed to the fixture and must be removed after each round.
 */
#include "engine/device/AdLibrary.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/idle/IdleSimulation.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/shop/ShopInstaller.h"
#include "game/features/survey/SurveyService.h"
#include "game/network/NetworkModel.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::IdleNumber;

class TopBarViewsTest : public ViewTest {
protected:
    void SetUp() override
    {
        // Everything bound here, and the advertising key, must be in place before StartViews,
        // which builds the views that use them.
        Context().Install<ShopInstaller>();
        // What the bar's survey offer needs.
        Context().Bind<Core::FeatureFlagsModel>();
        Context().Bind<SurveyService>().As<ISurveyService>();
        Context().Bind<NetworkModel>();
        Get<DotEnvConfig>().AdsAndroidAppKey = "0a1b2c3d";
        StartViews();
        // The video library reports its first video.
        Step(2);

        // A stall with its manager, whose cycle of two seconds ends while the coins of a pay-out fly, as the town
        // earns on.
        SetIdleCurrency(1000);
        // The order matters: the building must stand before it can be automated, and the manager
        // must be owned before the automation can use it. An empty string from an action means
        // that it succeeded.
        ASSERT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)}), "");
        Grant("resource.manager_test_01", 1);
        ASSERT_EQ(Actions().AutomateProductionAction->Execute({Quarter, Slot(1)}), "");
        // Clears the layer that the welcome-back popup will use, so nothing left by the set-up
        // lies over it.
        Ui().CloseAllUiOnLayer(UiLayers::PortraitPopups);
        Get<IdleSimulation>().StartSimulation();

        Open(UiViews::LootFeedback, UiLayers::LootFeedback);
        Open(UiViews::TopInterfacePanel, UiLayers::Panels);
    }

    void WelcomeBack()
    {
        // Three pieces go together: the amount to pay, the mark that it is due, and the popup that
        // offers it. They are set anew in each round.
        Quarter->LastIdleProductionAmount = IdleNumber(300);
        Quarter->WelcomeBackDue = true;
        Open(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups,
             QuarterEnteredPopupUiData{.QuarterVO = Quarter, .TimeSinceLastCollection = TimeSpan::FromHours(3)});
    }

    /// What the cash counter shows at the end of each frame, from now on.
    std::shared_ptr<std::vector<std::string>> RecordCash()
    {
        // Shared with the handler, so the list lives on for as long as either the test or the
        // handler still holds it.
        auto shown = std::make_shared<std::vector<std::string>>();
        Runtime().On(FramePhase::EndOfFrame).Add(this, [this, shown] {
            // Frames in which the counter is hidden are skipped, so neighbouring entries may be
            // more than one frame apart.
            if (IsShown("Cash/Amount"))
                shown->push_back(TextOf("Cash/Amount"));
        });
        return shown;
    }

    /// The first fall of the counter, if there is one.
    static std::string FirstFall(const std::vector<std::string>& shown)
    {
        // Starts at 1 because each entry is compared with the one before; a list with fewer than
        // two entries has no fall.
        for (std::size_t frame = 1; frame < shown.size(); ++frame) {
            // The texts are turned back into numbers first, since as plain text 999 would rank
            // above 1000.
            if (IdleNumber(shown[frame]) < IdleNumber(shown[frame - 1]))
                return fmt::format("frame {}: {} after {}", frame, shown[frame], shown[frame - 1]);
        }
        return {};
    }
};

TEST_F(TopBarViewsTest, TheCashCounterOnlyClimbsToTheWelcomeBackThatIsPaid)
{
    // The second round runs in the same town and continues from the balance that the first one
    // left.
    for (const bool withVideo : {false, true}) {
        WelcomeBack();
        const IdleNumber before = Quarter->IdleResource.Amount;
        // Recording starts before the tap, so a drop in the very first frame of the pay-out is
        // caught as well.
        const auto shown = RecordCash();
        if (withVideo) {
            Tap("AdButton");
            // Playback may take up to 60 seconds; a video that never ends fails here instead of
            // hanging the test.
            ASSERT_TRUE(RunUntil([] { return !Global<AdLibrary>().IsShowing(); }, 60));
            Settle();
        } else {
            Tap("CollectButton");
        }
        ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << withVideo;
        // Long enough for at least one cycle of two seconds to end while the reward is being
        // counted up.
        RunFor(4);
        // Without this the first round's handler would keep recording through the second.
        Runtime().On(FramePhase::EndOfFrame).RemoveAll(this);

        // A lower bound and not an exact sum, because the town keeps earning. The video doubles
        // the 300 to 600.
        EXPECT_GE(Quarter->IdleResource.Amount, before + IdleNumber(withVideo ? 600 : 300)) << withVideo;
        EXPECT_EQ(FirstFall(*shown), "") << withVideo;
        // Climbing without a fall is not enough: the counter must also arrive at the real balance.
        EXPECT_EQ(shown->back(), Quarter->IdleResource.Amount.ToString()) << withVideo;
    }
}

} // namespace
} // namespace Testing
