/*
 * Checks how a container builds objects from its bindings, with a small set of types that need
 * each other. Constructor parameters are resolved while an object is built, member injections when
 * they are used, and a child context falls back on its parent.
 */
#include "engine/container/Container.h"

#include "engine/core/Exceptions.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

struct IOven {
    virtual ~IOven() = default;
};
struct WoodOven final : IOven {};
struct GasOven final : IOven {};
struct Shop;

struct Baker {
    explicit Baker(const IOven& oven) : Oven(oven) {}
    const IOven& Oven;
    // Looked up on use rather than at construction. Shop takes a Baker in its constructor, so a
    // constructor parameter here would close a circle.
    Inject<Shop> Employer;
    InjectAll<IOven> Ovens;
};

struct Shop {
    Shop(Baker& baker, IOven& oven) : Staff(baker), Oven(oven) {}
    Baker& Staff;
    IOven& Oven;
};

struct Hen;
// Egg and Hen each need the other finished first, so neither can be built.
struct Egg {
    explicit Egg(Hen&) {}
};
struct Hen {
    explicit Hen(Egg&) {}
};

using Containers = Testing::EngineTest;

TEST_F(Containers, InjectsByConstructorByMemberAndAsAListAcrossContexts)
{
    Container parent;
    parent.Bind<WoodOven>().As<IOven>();
    Container context(&parent);
    context.Bind<GasOven>().As<IOven>().WhenInjectedInto<Baker>();
    context.Bind<Baker>();
    context.Bind<Shop>();

    Shop& shop = context.Resolve<Shop>();
    EXPECT_EQ(&*shop.Staff.Employer, &shop);
    EXPECT_EQ(&shop.Oven, &parent.Resolve<WoodOven>());
    EXPECT_TRUE(dynamic_cast<const GasOven*>(&shop.Staff.Oven));
    // The context's own binding comes before the parent's.
    EXPECT_EQ(shop.Staff.Ovens.Get(), (std::vector<IOven*>{const_cast<IOven*>(&shop.Staff.Oven), &shop.Oven}));
    EXPECT_FALSE(parent.TryResolve<Shop>());
}

TEST_F(Containers, ReportsWhatIsMissingCircularOrGone)
{
    auto context = std::make_unique<Container>();
    context->Bind<Egg>();
    context->Bind<Hen>();
    EXPECT_THROW(context->Resolve<Egg>(), InvalidOperationException);
    // No oven is bound yet, so the constructor parameter cannot be filled.
    EXPECT_THROW(context->Create<Baker>(), MissingReferenceException);

    context->Bind<WoodOven>().As<IOven>();
    context->Bind<Baker>();
    context->Bind<Shop>();
    const auto survivor = context->Create<Baker>();
    EXPECT_TRUE(survivor->Employer.TryGet());
    context.reset();
    // The baker outlives its container, and a late lookup must then throw instead of reaching a
    // destroyed shop.
    EXPECT_THROW(*survivor->Employer, MissingReferenceException);
}

} // namespace
} // namespace Engine
