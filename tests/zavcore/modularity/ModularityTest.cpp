#include "engine/assets/Resources.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/NativeLoggerStandIn.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/logger/native/CoreLoggerModule.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/modularity/ModularityUtils.h"

#include <gmock/gmock.h>

namespace Zavrinto::Core {

namespace {

using namespace Engine;
using namespace testing;

struct Journal {
    std::string Text;
};

// The order of the Dependencies arguments matters, because the journal shows dependencies being
// installed in the order in which they are named.
template <char Name, class... Dependencies>
struct SampleModule : BaseModule {
    SampleModule() : BaseModule("shopModuleVersion") { dependencyTypes = {ModuleType::Of<Dependencies>()...}; }

    void Install() override { Note('+'); }
    void VerifyDependencies(IModuleGetter&) override { Note('?'); }
    // Writes '!' when the module is removed while the service is still reachable, and '-' when it
    // goes down together with the service, whose Instance() is null by then.
    void Uninstall() override { Note(ModularityService::Instance() ? '!' : '-'); }

    static void Note(char what) { Global<Journal>().Text += {what, Name}; }
};

struct Deep : SampleModule<'d'> {};
struct Shared : SampleModule<'s'> {};
struct Zeta : SampleModule<'z', Shared, Deep> {};
struct Top : SampleModule<'t', Zeta, Shared> {};

using ModularityTest = Testing::CoreTest;

TEST_F(ModularityTest, DependenciesAreInstalledOnceInTheOrderNamedAndTornDownWithTheContext)
{
    ModularityService& registry = *ModularityService::Instance();
    // Initializing is refused as long as this test has installed no module.
    EXPECT_THROW(registry.Initialize(), ModularityException);
    registry.Install<Top>();
    registry.OnReady.Add(this, [&] { Global<Journal>().Text += registry.IsReady() ? " ready " : " early "; });
    registry.Initialize();
    // Lookup goes by the module's own class, so asking for the common base finds nothing although
    // modules are installed.
    EXPECT_THROW(registry.Get<BaseModule>(), ModularityException);
    const Handle<SceneObject> child = &ModularityUtils::CreateModularityChild("Child");

    ModularityServiceDisposeHandler().Dispose();
    // Installation goes depth first: Top, then Zeta with its Shared and Deep. Top's own Shared is
    // present by then and is not installed again. Verification and teardown follow the same order.
    EXPECT_EQ(Global<Journal>().Text, "+t+z+s+d?t?z?s?d ready -t-z-s-d");
    EXPECT_FALSE(child);
    // Asks Instance() again, since the reference taken at the start belongs to the service that
    // has just been disposed of.
    EXPECT_FALSE(ModularityService::Instance()->IsReady());
    EXPECT_FALSE(ModularityService::Instance()->Contains<Top>());
}

TEST_F(ModularityTest, OneModulePerClassAndOnlyMissingDependenciesAreInstalled)
{
    ModularityService& registry = *ModularityService::Instance();
    Shared& shared = registry.Install<Shared>();
    // Installing a second object of the same class returns the first one, yet the journal gains
    // another "+s".
    EXPECT_EQ(&registry.Install(std::make_shared<Shared>()), &shared);
    registry.Install<Zeta>();
    int readies = 0;
    registry.OnReady.Add(this, [&] { ++readies; });
    registry.Initialize();
    registry.Initialize();
    // Repeating Initialize verifies the modules again and raises OnReady again, hence two rounds
    // of "?s?z?d" in the journal below.
    EXPECT_EQ(readies, 2);

    // Deep can be removed although the installed Zeta names it as a dependency.
    EXPECT_TRUE(registry.Uninstall<Deep>());
    EXPECT_FALSE(registry.Contains<Deep>());
    EXPECT_THAT([&] { registry.Uninstall<Deep>(); },
                ThrowsMessage<ModularityException>(HasSubstr("No Module of type Zavrinto.Core.Deep was found.")));
    EXPECT_EQ(Global<Journal>().Text, "+s+s+z+d?s?z?d?s?z?d!d");
}

TEST_F(ModularityTest, NativeCodeAddressesObjectsByTheirPathFromTheModularityObject)
{
    SceneObject& child = ModularityUtils::CreateModularityChild("Listener");
    const SceneObject& grandchild = child.CreateChild("Inner");
    EXPECT_EQ(ModularityUtils::GetModuleSceneObjectPath(child), "(singleton) Modularity/Listener/");
    EXPECT_EQ(ModularityUtils::GetModuleSceneObjectPath(grandchild), "(singleton) Modularity/Listener/Inner/");
    EXPECT_EQ(ModularityUtils::GetModuleSceneObjectPath(*ModularityService::ModularitySceneObject()),
              "(singleton) Modularity/");

    // This object shares its name with the child above but hangs below another root, so the name
    // alone must not be enough to get a path.
    const SceneObject& outside = SceneObject::Create("Elsewhere").CreateChild("Listener");
    EXPECT_THAT([&] { ModularityUtils::GetModuleSceneObjectPath(outside); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("into the Modularity Hierarchy.")));
}

TEST_F(ModularityTest, VersionTexts)
{
    // Trailing white space and a suffix such as "-rc" are dropped, and a bare 3 in front is read
    // as Gen4.
    EXPECT_EQ(ModuleVersion("Gen5-1.2.3\n", "f").ToString(), "Gen5-1.2.3");
    EXPECT_EQ(ModuleVersion("3-1.2.3-rc", "f").ToString(), "Gen4-1.2.3");
    // Pairs of a faulty text and a part of the message it must cause, so that each fault is told
    // apart: empty text, third number absent, unknown generation, and a minor number that is not
    // numeric.
    const std::pair<const char*, const char*> faulty[] = {{"", "The module version can not be parse : In file f."},
                                                          {"Gen5-1.2", "The module version can"},
                                                          {"Gen9-1.2.3", "Modularity"},
                                                          {"Gen5-1.x.3", "Minor"}};
    for (const auto& text : faulty)
        EXPECT_THAT([&] { ModuleVersion(text.first, "f"); },
                    ThrowsMessage<ModularityException>(HasSubstr(text.second)));

    // A differing generation is logged and the installation goes on, whereas an absent version
    // resource makes it throw.
    Resources::Override("shopModuleVersion", "Gen4-1.0.0");
    ModularityService::Instance()->Install<Deep>();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Gen4 instead of Gen5.")));
    Resources::Override("shopModuleVersion", std::nullopt);
    EXPECT_THROW(ModularityService::Instance()->Install<Shared>(), ModularityException);
}

TEST_F(ModularityTest, NativeErrorsReachTheLogInTheNextFrame)
{
    ModularityService::Instance()->Install<CoreLoggerModule>();
    auto& native = NativeBridge::Instance().StandIn<NativeLoggerStandIn>();
    EXPECT_EQ(native.ListenerPath(), "(singleton) Modularity/LoggerNativeModule/");
    const char* tags = "Com.Zavrinto.Core.Frontend.Logger.CoreLoggerTags";
    // The text contains the character that also separates the fields of a raw message, and it has
    // to arrive whole.
    native.Write("Error", tags, "CoreLogger_Native", "a|b");
    native.Write("Warning", tags, "CoreLogger_Native", "dropped");
    native.Write("Error", tags, "Nothing", "dropped");
    native.Write("Error", "Nowhere", "Nothing", "dropped");
    NativeBridge::Instance().SendMessage(native.ListenerPath(), "Native_CoreLogger_Error", "two|fields");
    // Nothing is logged during the call itself; the messages wait for the next frame.
    EXPECT_THAT(LogLines(), IsEmpty());

    Step();
    // The Warning and the unknown tag leave no line. The parse failure is expected ahead of the
    // unknown type although its message was sent later.
    EXPECT_THAT(LogLines(), ElementsAre(EndsWith("[CoreLogger][Native] a|b"), HasSubstr("Could not parse"),
                                        HasSubstr("Could not find type: Nowhere")));
    EXPECT_TRUE(TakeError("a|b"));
}

TEST_F(ModularityTest, MissingNativeLoggerIsOnlyReported)
{
    // Registers the class without an object, so the module finds no native logger. Installing must
    // then log an error and not throw.
    NativeBridge::Instance().Register(NativeLoggerStandIn::ClassName, nullptr);
    ModularityService::Instance()->Install<CoreLoggerModule>();
    EXPECT_TRUE(TakeError("Android CoreLogger plugin not found: "));
}

} // namespace

} // namespace Zavrinto::Core
