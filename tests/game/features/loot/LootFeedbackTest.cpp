/*
 * Checks how resource gains become flying loot items and which HUD counter receives them. Showing
 * feedback publishes one spawn message per item, carrying its amount, delay, positions and an
 * arrival action. A registered counter is told when a flight starts, is pending and arrives, and
 * the tests run the arrival action themselves in place of an animation.
 */
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/loot/ILootFeedbackService.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "tests/game/support/EconomyTest.h"

namespace Zavrinto::Game {

namespace {

/// A counter of the HUD, which notes what it is told.
struct Counter final : Engine::Owner, LootFeedbackRegistration::ILootFeedbackRegistration {
    using Item = const LootFeedbackResourcePtr&;

    void OnUpdateWithoutFeedback(Item) override { Heard += "update "; }
    void OnLootItemArrived(Item, int identifier) override { Heard += fmt::format("arrived{} ", identifier); }
    void OnLootFeedbackStarts(Item) override { Heard += "starts "; }
    void SetPendingLootFeedback(Item, int identifier) override { Heard += fmt::format("pending{} ", identifier); }
    LootFeedbackPosition GetTargetPosition() override { return {LootFeedbackPositionSource::UI, Engine::Vector3(1)}; }
    std::vector<LootFeedbackResourcePtr> GetPendingLootFeedback() const override { return {}; }

    // Calls are appended in order, so a single string comparison checks both which calls came and
    // their sequence.
    std::string Heard;
};

struct LootFeedback : Testing::EconomyTest {
    LootFeedback() { StartEconomy(); }

    ILootFeedbackService& Loot() { return Get<ILootFeedbackService>(); }
    ResourceVO Gems(std::int64_t amount)
    {
        return ResourceVO::Of(*Definition<ResourceDefinition>("resource.Premium"), amount);
    }
    // The id is the key for refusing duplicates and for removal. The counter is passed as a plain
    // pointer, so it remains owned by the test.
    void Register(std::string id, int priority, Counter& counter)
    {
        Loot().AddLootFeedbackRegistration({std::move(id), priority, {"resource.Premium"}, &counter});
    }

    // Bound before the constructor body starts the economy; as a reference it keeps showing items
    // published later.
    const std::vector<SpawnLootFeedbackMessage>& Items = Record<SpawnLootFeedbackMessage>();
};

TEST_F(LootFeedback, GainsFlyUnitByUnitAndLossesDoNot)
{
    const ResourceChangesVO changes{
        .Resources = {Gems(2), Gems(-3), {"resource.unknown", nullptr, 9}, Gems(1)},
        .IdleResources = {{nullptr, Modules::IdleNumber(5000)}, {nullptr, Modules::IdleNumber(-1)}},
    };
    Loot().ShowLootFeedback(changes, {}, 1);

    std::string flights;
    for (const auto& item : Items)
        flights += fmt::format("{}@{:.2f} ", item.LootFeedbackResource->AmountText(), item.DelayInSeconds);
    // Reads as amount@delay. Two gems fly as two items 0.10 apart, starting at the given delay of
    // 1, while the losses yield nothing. The entry without a definition flies as a single +9, and
    // the idle 5000 as one +5K, starting again at 1.00.
    EXPECT_EQ(flights, "+1@1.00 +1@1.10 +9@1.50 +1@1.65 +5K@1.00 ");
}

TEST_F(LootFeedback, AHugeGainIsFiftyItemsThatAddUp)
{
    Loot().ShowLootFeedback(std::vector{Gems(3'000'000'000)});

    ASSERT_EQ(Items.size(), 50u);
    EXPECT_EQ(Items[48].LootFeedbackResource->AmountText(), "+1");
    // The last item carries the rest: 49 items of 1 plus 2,999,999,951 make 3,000,000,000, a sum
    // beyond 32 bits.
    EXPECT_EQ(Items[49].LootFeedbackResource->AmountText(), "+2999999951");
}

TEST_F(LootFeedback, TheLatestOfTheHighestTargetsGetsTheItem)
{
    Counter negative, earlier, later, low, duplicate;
    Register("negative", -1, negative);
    // A negative priority is passed over as a target, so the item is spawned without one.
    Loot().ShowLootFeedback(Gems(1));
    EXPECT_FALSE(Items.back().TargetPosition);

    Register("earlier", 5, earlier);
    Register("later", 5, later);
    Register("low", 1, low);
    // Refused because the id is taken; with priority 9 it would otherwise have won the next item.
    Register("low", 9, duplicate);
    EXPECT_TRUE(TakeError("Tried to register a loot feedback that was already there: low"));
    Loot().ShowLootFeedback(Gems(1));
    Items.back().OnReachTargetAction();
    EXPECT_EQ(later.Heard, "starts pending1 arrived1 ");
    // Counters for the same resource that are not chosen get a plain update. That is why the
    // earlier counter's log below begins with one, before its own flight once the later counter is
    // removed.
    EXPECT_EQ(low.Heard, "update ");
    EXPECT_EQ(duplicate.Heard, "");

    Loot().RemoveLootFeedbackRegistration("later");
    Loot().ShowLootFeedback(Gems(1));
    EXPECT_EQ(earlier.Heard, "update starts pending2 ");
}

TEST_F(LootFeedback, AFlightOutlivesItsEnds)
{
    Engine::SceneObject& source = Engine::SceneObject::Create("Source");
    source.SetPosition({1, 2, 3});
    // Held by pointer so that it can be destroyed in mid-flight while its registration stays in
    // place.
    auto counter = std::make_unique<Counter>();
    Register("gone", 1, *counter);
    Loot().ShowLootFeedback(Gems(1), LootFeedbackPosition(LootFeedbackPositionSource::World, &source));
    source.SetPosition({4, 5, 6});
    EXPECT_EQ(Items.at(0).SpawnPosition->GetPosition(), Engine::Vector3(4, 5, 6));

    source.DestroyImmediate();
    counter.reset();
    // With the source gone, the position falls back to the one at launch, not to the last one it
    // moved to.
    EXPECT_EQ(Items.at(0).SpawnPosition->GetPosition(), Engine::Vector3(1, 2, 3));
    // Arrival must not reach the destroyed counter, and the next item finds no target although the
    // registration was not removed.
    Items.at(0).OnReachTargetAction();
    Loot().ShowLootFeedback(Gems(1));
    EXPECT_FALSE(Items.at(1).TargetPosition);
}

} // namespace

} // namespace Zavrinto::Game
