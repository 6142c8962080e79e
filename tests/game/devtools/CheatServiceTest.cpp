/*
 * Checks the service that stores announced cheats and sends them to the server. Announced cheats
 * are merged by name into a model, and executing one sends a request through the test gateway with
 * the parameters given by the caller. The tests read the model and the recorded requests to see
 * what was kept and what was sent.
 */
#include "engine/time/Time.h"
#include "game/features/cheats/CheatInstaller.h"
#include "game/features/cheats/CheatModel.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/modules/cheat.pb.h"
#include "schema/synchronization.pb.h"
#include "tests/game/support/EconomyTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using ::testing::ElementsAre;
using ::testing::Pair;

class CheatServiceTest : public EconomyTest {
public:
    CheatServiceTest()
    {
        Context().Install<CheatInstaller>();
        StartEconomy();
    }

    ICheatService& Cheats() { return Get<ICheatService>(); }

    // Each parameter gets the default "1", so a default that slipped into a request would be
    // noticed.
    static Cheat Named(std::string name, std::vector<std::string> parameters)
    {
        Cheat cheat{.Name = std::move(name), .Description = "…"};
        for (std::string& id : parameters)
            cheat.Params[id] = {.Id = id, .DefaultValue = "1"};
        return cheat;
    }

    // Keeps the order of sending, and also checks that lists of valid values are not sent along.
    std::vector<std::pair<std::string, std::string>> SentParameters(const CheatDTO& sent)
    {
        std::vector<std::pair<std::string, std::string>> parameters;
        for (const CheatParamDTO& parameter : sent.parameters()) {
            EXPECT_EQ(parameter.valid_values_size(), 0);
            parameters.emplace_back(parameter.key(), parameter.value());
        }
        return parameters;
    }
};

TEST_F(CheatServiceTest, AnnouncedCheatsReplaceThoseOfTheSameNameAndKeepTheOthers)
{
    Cheats().UpdateCheats({Named("resource", {"amount"}), Named("increase-level", {})});
    // A cheat of the same name is replaced as a whole, so its parameters go from one to two.
    Cheats().UpdateCheats({Named("resource", {"definition-id", "amount"})});
    Cheats().UpdateCheats({});

    const auto& stored = Get<CheatModel>().Cheats;
    ASSERT_EQ(stored.size(), 2u);
    // Replacing keeps the announced position; sorted by name, "increase-level" would come first.
    EXPECT_EQ(stored.begin()->first, "resource");
    EXPECT_EQ(stored.at("resource").Params.size(), 2u);
}

TEST_F(CheatServiceTest, ACheatGoesAsAPredictedActionWithOnlyTheParametersGiven)
{
    // Executing the cheat itself sends no parameters, although both have defaults.
    Cheats().Execute(Named("resource", {"definition-id", "amount"}));
    // "note" was never announced and is empty, yet it is sent like the others.
    Cheats().Execute("resource", {{"amount", "-5"}, {"definition-id", "resource.Premium"}, {"note", ""}});

    ASSERT_EQ(Gateway().Requests.size(), 2u);
    const auto& bare = Gateway().Requests[0];
    EXPECT_EQ(bare.Body<CheatDTO>().type(), "resource");
    EXPECT_EQ(bare.Body<CheatDTO>().parameters_size(), 0);

    const auto& full = Gateway().Requests[1];
    EXPECT_THAT(SentParameters(full.Body<CheatDTO>()),
                ElementsAre(Pair("amount", "-5"), Pair("definition-id", "resource.Premium"), Pair("note", "")));
    // Asserted rather than expected, because the next lines dereference it.
    ASSERT_TRUE(full.Sync);
    EXPECT_EQ(DtoConverterHelper::ToDateTime(full.Sync->time_stamp()), Engine::Time::UtcNow());
    EXPECT_EQ(full.Sync->idle_resource_after_size(), 0);
    // Both cheats stay in the list of unprocessed actions after being sent.
    EXPECT_EQ(Gateway().UnprocessedIdleActions().size(), 2u);
}

} // namespace
} // namespace Testing
