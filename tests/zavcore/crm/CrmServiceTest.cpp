/*
 * Checks how the campaign service fetches, stores, ranks and removes campaigns, with an HTTP
 * double that holds each request until the test answers it. Fetch answers the campaign request and
 * hands back the picture downloads this started, which a test may answer, fail or leave open.
 * Campaigns live in crm.json and their pictures in a folder below the data path, so building the
 * service anew on the same folder plays a restart.
 */
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "tests/zavcore/support/CoreTest.h"
#include "tests/zavcore/support/HeldHttp.h"
#include "zavcore/crm/CoreCrmService.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Core;

// A campaign as the server would describe it. The defaults make it valid for 1000 seconds, with a
// picture on the game server itself.
struct Content {
    std::string TargetId;
    int Priority = 1;
    int SecondsLeft = 1000;
    std::string Image = "http://game.example/image.png";
};

class CrmServiceTest : public CoreTest {
protected:
    CrmServiceTest() { StartService(); }

    // Called again within a test, it destroys the running service and builds another over the same
    // files and the same HTTP double.
    void StartService()
    {
        crm.emplace();
        LogIn();
    }

    void LogIn()
    {
        crm->Configure(true, http, Locale::en_US, "http://game.example",
                       {{"X-AUTH-TOKEN", "session"}, {"Authorization", "Basic x"}});
    }

    // Ends are counted from the current time, so SkipTime can carry a campaign past its end.
    // Target ids are inserted without escaping, which lets a test pass JSON escapes through them.
    static std::string ToJson(const std::vector<Content>& contents)
    {
        std::vector<std::string> items;
        for (const Content& content : contents) {
            const std::string end = Time::UtcNow().AddSeconds(content.SecondsLeft).ToString("yyyy-MM-ddTHH:mm:ssZ");
            items.push_back(fmt::format(R"({{"targetId":"{}","priority":{},"displayPoints":["start"],)"
                                        R"("imageLocation":"{}","validFrom":"2020-01-01","validTo":"{}"}})",
                                        content.TargetId, content.Priority, content.Image, end));
        }
        return fmt::format("[{}]", fmt::join(items, ","));
    }

    /// Gives the downloads that the answer starts.
    std::deque<HeldHttp::Request> Fetch(const std::vector<Content>& contents)
    {
        crm->GetUpdateFromCrmBackendModule();
        // Copied before the list is cleared, since the request is still needed for its answer.
        // After clearing, the list holds only what the answer sets off.
        const HeldHttp::Request request = http.Last();
        http.Requests.clear();
        request.Answer(ToJson(contents));
        return std::exchange(http.Requests, {});
    }

    void FetchWithImages(const std::vector<Content>& contents)
    {
        for (const auto& download : Fetch(contents))
            download.Answer(Picture());
    }

    static std::string Picture() { return Texture(4, 2).EncodeToPng(); }
    ICrmCampaignPtr Pick() { return crm->GetCampaignForDisplayPoint("start", false); }
    bool HasFile(const char* name) { return Files::Exists(DataPath() / name); }
    std::filesystem::path PictureOf(const std::string& targetId)
    {
        return DataPath() / "CrmImages" / (targetId + ".png");
    }

    // Declared before the service, so it exists when the constructor body configures the service
    // and is destroyed after it.
    HeldHttp http;
    std::optional<CoreCrmService> crm;
};

TEST_F(CrmServiceTest, OffersByPriorityThenEndThenArrivalAndRemovesWhatIsAnswered)
{
    // Lower priority numbers come first, then the earlier end: "soon" and "twin" end before
    // "late". "twin" ties with the first "soon" and arrived after it. The repeated "soon" makes no
    // second campaign, as "twin" follows directly once "soon" is declined.
    FetchWithImages({{"minor", 2}, {"late", 1, 500}, {"soon", 1, 400}, {"twin", 1, 400}, {"soon", 0}});
    for (const std::string expected : {"soon", "twin", "late", "minor"}) {
        const ICrmCampaignPtr campaign = Pick();
        ASSERT_TRUE(campaign);
        EXPECT_EQ(campaign->TargetId(), expected);
        crm->Declined(campaign, "start", false);
    }
    EXPECT_EQ(http.Last().Url, "http://game.example/core/api/crm/content/reject");
    EXPECT_EQ(http.Last().Body, R"({"displayPoint":"start","targetId":"minor"})");
    EXPECT_FALSE(Files::Exists(PictureOf("minor")));
    // The file goes away with the last campaign.
    EXPECT_FALSE(HasFile("crm.json"));
}

TEST_F(CrmServiceTest, ARestartKeepsPicturesAndShownMarksAndResumesDownloads)
{
    FetchWithImages({{"seen", 1}, {"ready", 2}});
    crm->Shown(Pick(), "start");
    // The download is left unanswered, so the restart finds a campaign without a picture.
    Fetch({{"unfinished", 3}});
    StartService();

    const ICrmCampaignPtr campaign = Pick();
    ASSERT_TRUE(campaign);
    // "seen" has the better priority, but its shown mark survived the restart.
    EXPECT_EQ(campaign->TargetId(), "ready");
    EXPECT_EQ(campaign->Interstitial().Image->Width(), 4);
    // Only "unfinished" is downloaded; the other two pictures are read from disk.
    EXPECT_EQ(http.Requests.size(), 1u);
}

TEST_F(CrmServiceTest, ACampaignNamedAfterAGameFileLeavesThatFileAlone)
{
    const auto page = DataPath() / "BillboardAtlasPage_0.png";
    Files::WriteAtomically(page, "the game's own");
    // The target id yields the same file name as the game's file, but pictures go to CrmImages.
    // Neither storing the picture nor removing it after Accepted may touch the file one level up.
    FetchWithImages({{"BillboardAtlasPage_0"}});
    EXPECT_EQ(Files::Read(page), "the game's own");

    const ICrmCampaignPtr campaign = Pick();
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->Interstitial().Image->Width(), 4);
    crm->Accepted(campaign, "start", false);
    EXPECT_EQ(Files::Read(page), "the game's own");
}

TEST_F(CrmServiceTest, APictureKeptWhereEarlierVersionsPutItIsDownloadedAgain)
{
    FetchWithImages({{"sale"}});
    std::filesystem::rename(PictureOf("sale"), DataPath() / "sale.png");
    StartService();

    // Without a picture in the expected folder the campaign is held back, and the restart asks for
    // the download once more.
    EXPECT_FALSE(Pick());
    ASSERT_EQ(http.Requests.size(), 1u);
    http.Last().Answer(Picture());
    ASSERT_TRUE(Pick());
    EXPECT_EQ(Pick()->TargetId(), "sale");
    EXPECT_TRUE(HasFile("sale.png")) << "what lies outside the campaigns' folder is never theirs to delete";
}

TEST_F(CrmServiceTest, TheSessionsSecretsGoOnlyToTheGameServer)
{
    // Only the first picture is on the game server. Another port counts as another server, and in
    // the last address the part before "@" is a user name, so the host is the one after it. An
    // address starting with "//" is completed with https.
    const auto downloads = Fetch({
        {.TargetId = "own"},
        {.TargetId = "host", .Image = "//cdn.example/a.png"},
        {.TargetId = "port", .Image = "http://game.example:81/a.png"},
        {.TargetId = "user", .Image = "http://game.example@evil.example/a.png"},
    });
    ASSERT_EQ(downloads.size(), 4u);
    EXPECT_EQ(downloads[1].Url, "https://cdn.example/a.png");
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        EXPECT_EQ(downloads[i].Headers.contains("X-AUTH-TOKEN"), i == 0);
        EXPECT_EQ(downloads[i].Headers.contains("Authorization"), i == 0);
    }
}

TEST_F(CrmServiceTest, AnswersForTheOldLanguageAreDropped)
{
    const auto english = Fetch({{"sale"}});
    crm->GetUpdateFromCrmBackendModule();
    crm->ChangeLanguage(Locale::de_DE);
    // The front request is the update asked for before the change of language; a later one may
    // stand behind it. Its answer is ignored, and the change has also discarded the "sale" stored
    // before.
    http.Requests.front().Answer(ToJson({{"english"}}));
    EXPECT_FALSE(HasFile("crm.json"));

    FetchWithImages({{"sale"}});
    // The old download belongs to the same target id as the new campaign, so a late answer could
    // overwrite the new picture if it were not dropped.
    english.at(0).Answer("the English picture");
    EXPECT_EQ(Files::Read(PictureOf("sale")), Picture());
}

TEST_F(CrmServiceTest, ACampaignThatRanOutIsNeitherOfferedNorLeftOnDisk)
{
    FetchWithImages({{"short", 1, 10}, {"long", 2}});
    const auto slow = Fetch({{"slow", 1, 10}});
    // Reaches the end of "short" and "slow", while "long" has 990 seconds left. The picture of
    // "slow" arrives only afterwards and must not leave a file behind.
    Runtime().SkipTime(TimeSpan::FromSeconds(10));

    EXPECT_EQ(Pick()->TargetId(), "long");
    slow.at(0).Answer(Picture());
    EXPECT_FALSE(Files::Exists(PictureOf("short")));
    EXPECT_FALSE(Files::Exists(PictureOf("slow")));
}

TEST_F(CrmServiceTest, ADownloadThatFailedOrLostItsLoginIsStartedAgain)
{
    Fetch({{"sale"}}).at(0).Fail();
    EXPECT_TRUE(TakeError("issues downloading"));
    EXPECT_FALSE(Pick());
    LogIn();
    EXPECT_FALSE(Pick());

    // Fetch emptied the list, so both requests were started after the failure. Answering the
    // latest is enough for the campaign to be offered.
    ASSERT_EQ(http.Requests.size(), 2u);
    http.Last().Answer(Picture());
    EXPECT_TRUE(Pick());
}

TEST_F(CrmServiceTest, BadInputStoresNothing)
{
    // After JSON decoding the last two ids contain a backslash and a null character. None of the
    // four can serve as a file name, so no download starts.
    EXPECT_TRUE(Fetch({{"../up"}, {".."}, {"a\\\\b"}, {"secure.key\\u0000"}}).empty());

    FetchWithImages({{"fine"}});
    crm->WipeAllCampaigns();
    Fetch({{"garbled"}}).at(0).Answer("no picture");
    EXPECT_TRUE(TakeError("cannot be read"));

    for (const char* body : {"[ ]", R"({"error":1})", R"({"targetId":"a"})", R"([{"targetId":"a","validTo":"?"}])"}) {
        crm->GetUpdateFromCrmBackendModule();
        http.Last().Answer(body);
    }
    // Four answers, but only two errors; none of them leaves a campaign stored.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_FALSE(HasFile("crm.json"));

    // Cut off in the middle of an object, the file is reported and the service starts without
    // campaigns.
    Files::WriteAtomically(DataPath() / "crm.json", R"({"_campaigns":[{)");
    StartService();
    EXPECT_TRUE(TakeError("damaged"));
    EXPECT_FALSE(Pick());
}

} // namespace

} // namespace Testing
