#include "game/integration/crm/CrmServiceHandler.h"
#include "engine/storage/Files.h"
#include "game/integration/crm/CrmInstaller.h"
#include "game/ui/alerts/AlertMessages.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "tests/game/support/FrameworkTest.h"

namespace Testing {

namespace {

using namespace Zavrinto::Game;

class CrmServiceHandlerTest : public FrameworkTest {
protected:
    CrmServiceHandlerTest()
    {
        Context().Install<CrmInstaller>();
        StartEconomy();
    }
};

TEST_F(CrmServiceHandlerTest, ALanguageSwitchFetchesOnceHoweverManyLoginsAndNotAfterDisposal)
{
    AnnounceLogin("first");
    AnnounceLogin("second");
    Core::LocalizationService::Instance().Switch(Core::Locale::de_DE);

    // Each of the two logins fetches once and the switch adds one more. If every login added its
    // own language listener, the count would be 4.
    ASSERT_EQ(Http().Requests.size(), 3u);
    EXPECT_EQ(Http().Last().Url,
              "http://game.example/core/api/crm/contents?locale=de_DE&deviceType=TABLET&platform=android");
    EXPECT_EQ(Http().Last().Headers.at("X-AUTH-TOKEN"), "second");
    EXPECT_FALSE(Http().Last().Headers.contains("Authorization"));

    // After disposal the handler must have let go of the language service, so the next switch
    // leaves the count at 3.
    Get<CrmServiceHandler>().Dispose();
    Core::LocalizationService::Instance().Switch(Core::Locale::en_US);
    EXPECT_EQ(Http().Requests.size(), 3u);
}

TEST_F(CrmServiceHandlerTest, GoingToTheBackgroundSavesTheCampaignsAndComingBackDoesNot)
{
    AnnounceLogin();
    // The end date lies far ahead so that the campaign still counts as valid whenever the test
    // runs.
    Http().Last().Answer(R"([{"targetId":"spring","priority":1,"displayPoints":["start"],)"
                         R"("imageLocation":"http://game.example/spring.png","validFrom":"2020-01-01",)"
                         R"("validTo":"2999-01-01T00:00:00Z"}])");
    const std::filesystem::path store = Engine::Files::PersistentDataPath() / "crm.json";
    // Removes a store that may exist by now, so that finding one later proves the pause message
    // wrote it.
    Engine::Files::Delete(store);

    Hub().Publish(Zavrinto::Modules::EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = false});
    EXPECT_FALSE(Engine::Files::Exists(store));
    Hub().Publish(Zavrinto::Modules::EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = true});
    EXPECT_TRUE(Engine::Files::Exists(store));
}

TEST_F(CrmServiceHandlerTest, RunsAKnownCallToActionAndLogsAnUnknownOne)
{
    // Recording starts before the calls, and the reference shows alerts published afterwards.
    const auto& alerts = Record<AlertMessages::ShowAlertMessage>();
    Get<CrmServiceHandler>().ExecuteCallToAction("open_shop");
    Get<CrmServiceHandler>().ExecuteCallToAction("dance");

    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].HeadlineText, "The ingame Shop TM!");
    EXPECT_EQ(alerts[0].MessageText, "This is the ingame shop. Opened by an Interstitial.");
    EXPECT_TRUE(TakeError("dance"));
}

} // namespace

} // namespace Testing
