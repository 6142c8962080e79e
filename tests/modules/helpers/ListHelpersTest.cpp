/*
 * Pins down the edge cases of the list helpers, the naming helper, the shared arrays and a
 * restricted container binding. Several queries exist in two families: ListExtensions tends to
 * answer with a default value where FastLinqExtensions throws, and they also differ in how many
 * entries they ask. Counting predicates make that second difference visible. The small score types
 * at the end serve only the binding test.
 */
#include "modules/helpers/DiContainerExtensions.h"
#include "modules/helpers/FastLinqExtensions.h"
#include "modules/helpers/ListExtensions.h"
#include "modules/helpers/ListHelper.h"
#include "modules/helpers/SharedUnsafeArrayProvider.h"
#include "tests/engine/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Modules;

using ListHelpersTest = EngineTest;
using Numbers = std::vector<int>;

TEST_F(ListHelpersTest, RemoveWithoutAMatchRemovesNothing)
{
    Numbers numbers{0, 1, 1};
    EXPECT_FALSE(ListExtensions::Remove(numbers, [](int number) { return number > 1; }));
    // Only one of the two matching entries goes, so a single 1 remains.
    EXPECT_TRUE(ListExtensions::Remove(numbers, [](int number) { return number == 1; }));
    EXPECT_EQ(numbers, (Numbers{0, 1}));
}

TEST_F(ListHelpersTest, ListQueries)
{
    Numbers numbers{10, 20, 30};
    // The result is the index of the first entry that is not below the value: 11 lies above 10 and
    // gives index 1. A value beyond the last entry gives -1.
    for (const auto& [value, index] : {std::pair{5, 0}, {10, 0}, {11, 1}, {30, 2}, {31, -1}})
        EXPECT_EQ(ListExtensions::BinarySearchRangeIndex(numbers, value), index) << value;
    // The keys are 10, 0 and 10. The later 30 replaces the value 10 under the shared key but keeps
    // its place in front.
    EXPECT_EQ(ListExtensions::ToDictionary(numbers, [](int number) { return number % 20; }).Values(),
              (Numbers{30, 20}));
    // The ranges for 2, 0 and 1 are {0, 1}, nothing and {0}, joined in that order.
    EXPECT_EQ(ListExtensions::SelectMany(Numbers{2, 0, 1}, [](int end) { return ListExtensions::Range(0, end); }),
              (Numbers{0, 1, 0}));
    EXPECT_EQ(ListExtensions::ToDetailedString(std::vector<std::optional<int>>{1, {}, 3}), "1, , 3");
    // The sum wraps round to the smallest integer instead of throwing or stopping at the largest.
    EXPECT_EQ(ListExtensions::Sum(Numbers{INT_MAX, 1}), INT_MIN);
    EXPECT_THROW(ListExtensions::SwapItems(numbers, 10, 99), std::out_of_range);
    EXPECT_THROW(FastLinqExtensions::SingleOrDefault(numbers), InvalidOperationException);
    EXPECT_THROW(FastLinqExtensions::Last(Numbers{}), std::out_of_range);

    int asked = 0;
    const auto accept = [&](int) { return ++asked > 0; };
    EXPECT_TRUE(ListExtensions::Any(numbers, accept) && FastLinqExtensions::Any(numbers, accept));
    // The first Any asks all three entries even though the first one is accepted; the fast one
    // stops after one.
    EXPECT_EQ(asked, 3 + 1);

    const int popped = FastLinqExtensions::PopRandom(numbers);
    // The popped entry is random, but together with the rest it always makes up the original 60.
    EXPECT_EQ(popped + ListExtensions::Sum(numbers), 60);
}

TEST_F(ListHelpersTest, EmptyAndOneEntryListsAndTheFailuresOfTheStrictQueries)
{
    EXPECT_EQ(ListExtensions::BinarySearchRangeIndex({}, 5), -1);
    EXPECT_EQ(ListExtensions::BinarySearchRangeIndex({10}, 10), 0);
    EXPECT_EQ(ListExtensions::BinarySearchRangeIndex({10}, 11), -1);
    EXPECT_TRUE(ListExtensions::Range(3, 3).empty());
    EXPECT_THROW(ListExtensions::Range(4, 3), std::out_of_range);

    Numbers numbers{4, 5};
    // A shorter length leaves the list alone; a longer one fills it up with zeros.
    ListExtensions::SetLength(numbers, 1);
    EXPECT_EQ(numbers, (Numbers{4, 5}));
    ListExtensions::SetLength(numbers, 3);
    EXPECT_EQ(numbers, (Numbers{4, 5, 0}));
    // A missing entry comes back as the default value, so callers cannot tell it from a real 0.
    EXPECT_EQ(ListExtensions::GetLast(Numbers{}), 0);
    EXPECT_EQ(ListExtensions::Find(numbers, [](int number) { return number > 9; }), 0);

    const auto none = [](int) { return false; };
    EXPECT_THAT([&] { FastLinqExtensions::First(numbers, none); },
                testing::ThrowsMessage<InvalidOperationException>("No items match the specified search criteria."));
    EXPECT_THAT([&] { FastLinqExtensions::Single(Numbers{1, 2}); },
                testing::ThrowsMessage<InvalidOperationException>("Sequence contains more than one element"));
    EXPECT_EQ(FastLinqExtensions::SingleOrDefault(Numbers{}), 0);
    EXPECT_THROW(FastLinqExtensions::First(std::array<int, 0>{}), std::out_of_range);

    int asked = 0;
    const auto refuse = [&](int) { return ++asked < 0; };
    EXPECT_FALSE(ListExtensions::All(numbers, refuse) || FastLinqExtensions::All(numbers, refuse));
    EXPECT_EQ(asked, 3 + 1) << "only the fast All stops at the first refusal";
}

TEST_F(ListHelpersTest, NamesCountUpUntilTheyAreFree)
{
    const std::set<std::string> taken{"Tree 7", "Tree 8", "a9b123", "Bush", "Rock 1000", "Pond 999", "Pond 1000"};
    // Counting goes on past taken names, so Tree 7 skips 8 and becomes Tree 9. In a9b123 both
    // numbers are replaced by the 10 that follows 9. A name without a number is returned as it is,
    // even when taken, and counting ends at 1000 whether or not that name is free.
    const std::pair<const char*, const char*> cases[] = {{"Tree 7", "Tree 9"},      {"a9b123", "a10b10"},
                                                         {"Bush", "Bush"},          {"Rock 1000", "Rock 1000"},
                                                         {"Pond 999", "Pond 1000"}, {"Free 1", "Free 1"}};
    for (const auto& [name, unique] : cases)
        EXPECT_EQ(ListHelper::AutoIncrementNumberUntilUnique(name, taken), unique);
}

TEST_F(ListHelpersTest, SharedArraysGoByIdAndRefuseAnotherType)
{
    auto& provider = SceneObject::Create("Arrays").AddComponent<SharedUnsafeArrayProvider>();
    provider.GetUnsafeList<int>("indices", false).Arr()[0] = 7;
    auto& again = provider.GetUnsafeList<int>("indices", false);
    // The second request for the same id yields the same storage, so a count of 1 makes the 7
    // written above the last entry of the list.
    again.SetCount(1);
    EXPECT_EQ(again.List().back(), 7);
    EXPECT_EQ(again.Arr().size(), 196605u);
    EXPECT_THROW(provider.GetUnsafeList<float>("indices", false), InvalidOperationException);
}

struct IScores {
    virtual ~IScores() = default;
};
struct ScoreModel : IScores, IInitializable {
    void Initialize() override { ++Initializations; }
    int Initializations = 0;
};
struct ScoreService {
    explicit ScoreService(ScoreModel& model) : Model(model) {}
    ScoreModel& Model;
};
// Asks for the same model as ScoreService but is not named as its consumer, so the container has
// to refuse to create it.
struct Intruder {
    explicit Intruder(ScoreModel&) {}
};

TEST_F(ListHelpersTest, ARestrictedClassReachesOnlyItsConsumer)
{
    Container container;
    // The model is bound for the named consumer only, while the interface stays open to everyone
    // and leads to the same instance.
    DiContainerExtensions::BindRestricted<ScoreModel, ScoreService, IScores>(container);
    container.Start();
    ScoreModel& model = container.Create<ScoreService>()->Model;
    EXPECT_EQ(&container.Resolve<IScores>(), &model);
    EXPECT_EQ(model.Initializations, 1);
    EXPECT_ANY_THROW(container.Create<Intruder>());
}

} // namespace

} // namespace Testing
