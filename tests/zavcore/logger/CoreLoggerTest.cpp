/*
 * Checks the path of a message from a tag through the settings to the handlers for the engine
 * console, file, command line and UDP. A tag's name splits at its first underscore into category
 * and tag, and the settings entry found under them decides which levels are written. The fixture
 * replaces the settings with its own, and Console collects what the engine handler passes on.
 * Failures inside the logger go to the engine's error log, which the tests read with TakeErrors.
 */
#include "zavcore/logger/CoreLogger.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/chat/CoreChatLoggerEnum.h"
#include "zavcore/crm/CoreCrmLoggerEnum.h"
#include "zavcore/localization/LocalizationLoggerTags.h"
#include "zavcore/logger/CoreCommandLineLoggerHandler.h"
#include "zavcore/logger/CoreFileLoggerHandler.h"
#include "zavcore/logger/CoreLoggerEngineHandler.h"
#include "zavcore/logger/CoreLoggerEngineRedirect.h"
#include "zavcore/logger/CoreLoggerHelpers.h"
#include "zavcore/logger/CoreLoggerTags.h"
#include "zavcore/logger/CoreLoggerUdpHandler.h"
#include "zavcore/message_hub/CoreDefaultChannel.h"
#include "zavcore/network/NetworkLoggerEnum.h"
#include "zavcore/payment/LoggerPayment.h"
#include "zavcore/portal/PortalLoggerEnum.h"
#include "zavcore/ui/loaders/UiServiceLoggerTags.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

namespace Zavrinto::Core {

namespace {

using namespace Engine;
using namespace testing;

// Town_Main_Street belongs to category "Town" as tag "Main_Street". Unlisted has no underscore and
// no entry in the settings.
ZAVCORE_LOGGER_TAGS(SampleTags, "Tests.SampleTags", Town_Main_Street, Town_Quiet, Unlisted);
using enum SampleTags;

constexpr const char* SettingsPath = "ZavCore/Settings/Logger/LoggerSettings";

struct Console : ILogHandler {
    void LogFormat(LogType, const Owner*, std::string_view format, LogArgs args) override
    {
        // An int is not a std::exception, so a handler that catches only that type would let it
        // through.
        if (ThrowsNonException)
            throw 42;
        Lines.push_back(FormatList(format, args));
    }
    void LogException(const std::exception& exception, const Owner*) override
    {
        if (ThrowsNonException)
            throw 42;
        Lines.push_back(exception.what());
    }

    std::vector<std::string> Lines;
    bool ThrowsNonException = false;
};

struct CoreLoggerTest : Testing::EngineTest {
    CoreLoggerTest()
    {
        // Main_Street allows warnings and errors but no exceptions, and Quiet only exceptions. The
        // tests rely on this contrast to see which switch a handler obeys.
        Resources::Override(SettingsPath, R"({"LoggerCategories": {
            "Town": [{"TagName": "Main_Street", "Color": "#FF0000FF", "Levels": ["Warning", "Error"]},
                     {"TagName": "Quiet", "Levels": ["Exception"]}],
            "Engine": [{"TagName": "Debug", "Levels": ["Error"]}]}})");
    }

    // Gives false when a handler of the same type is already registered, even though a new object
    // is passed.
    bool AddConsole() { return CoreLogger::AddHandler(std::make_shared<CoreLoggerEngineHandler>(console)); }

    std::shared_ptr<Console> console = std::make_shared<Console>();
};

TEST_F(CoreLoggerTest, ConsoleGetsWhatTheSettingsAllow)
{
    EXPECT_TRUE(AddConsole());
    EXPECT_FALSE(AddConsole());
    // Without a format call the text is taken as it is, braces included.
    CoreLogger::Error(Town_Main_Street, "{braces}");
    CoreLogger::Error(Town_Quiet, "switched off");
    CoreLogger::Error(Unlisted, "no entry");
    // The engine handler goes by the Error switch for exceptions too. Quiet allows only Exception
    // and stays silent, while Main_Street allows Error and its exception is written.
    CoreLogger::Exception(Town_Quiet, std::runtime_error("its Error switch is off"));
    CoreLogger::Exception(Town_Main_Street, std::runtime_error("thrown"));
    // Switched on only now, so just the last of the three lines carries a time.
    LoggerSettingsSO::Instance()->LogTime = true;
    CoreLogger::ErrorFormat(Town_Main_Street, this, "Value {0}", 5);
    EXPECT_TRUE(CoreLogger::RemoveHandler(typeid(CoreLoggerEngineHandler)));
    CoreLogger::Error(Town_Main_Street, "removed");

    EXPECT_THAT(console->Lines, ElementsAre("<color=#FF0000FF>[Town][Main_Street] {braces}</color>", "thrown",
                                            ContainsRegex(R"(>\[..:..:..\.0000\]\[Town\]\[Main_Street\] Value 5<)")));
}

TEST_F(CoreLoggerTest, ATagWithoutAnUnderscoreIsNeverWritten)
{
    // The entry has an empty tag name and its levels are on, yet neither handler writes for a tag
    // that has no underscore.
    Resources::Override(SettingsPath, R"({"LoggerCategories": {
        "UiService": [{"TagName": "", "Levels": ["Warning", "Error", "Exception"]}]}})");
    AddConsole();
    CoreLogger::AddHandler(
        std::make_shared<CoreCommandLineLoggerHandler>(LoggerSettingsSO::Instance()->LoggerCategories));
    internal::CaptureStdout();
    CoreLogger::Error(UiServiceLoggerTags::UiService, "unseen");
    CoreLogger::Exception(UiServiceLoggerTags::UiService, std::runtime_error("unseen"));
    EXPECT_EQ(internal::GetCapturedStdout(), "");
    EXPECT_THAT(console->Lines, IsEmpty());
}

TEST_F(CoreLoggerTest, DebugCallsAreNotEvaluated)
{
    int evaluations = 0;
    // The argument would raise the counter if it were evaluated.
    CORE_DEBUG_LOG(Warning(Town_Main_Street, ++evaluations));
    EXPECT_EQ(evaluations, 0);
}

TEST_F(CoreLoggerTest, FailuresAreReportedInsteadOfThrown)
{
    AddConsole();
    // A message that is not text is a failure, as is a format with a placeholder but no argument.
    // Neither may reach the caller as an exception.
    CoreLogger::Error(Town_Main_Street, 7);
    CoreLogger::ErrorFormat(Town_Main_Street, nullptr, "Value {0}");
    console->ThrowsNonException = true;
    CoreLogger::Warning(Town_Main_Street, "a console that throws");
    CoreLogger::WarningFormat(Town_Main_Street, nullptr, "Value {0}", 1);
    CoreLogger::Exception(Town_Main_Street, std::runtime_error("thrown"));
    EXPECT_THAT(console->Lines, IsEmpty());
    // The reports come in the order of the calls. The first two are compared only by their
    // beginnings; the others end in a fixed text, because a thrown int has no message to quote.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(StartsWith("Error logging [Error] message with Tag [Town_Main_Street] and Message 7.\n"),
                    StartsWith("Error logging [ErrorFormat] message my Tag"),
                    "Error logging [Warning] message with Tag [Town_Main_Street] and Message a console that throws.\n"
                    "An exception of an unknown type.",
                    "Error logging [WarningFormat] message my Tag [Town_Main_Street] and Message Value {0}.\n"
                    "An exception of an unknown type.",
                    "Error logging [Exception] message with Tag [Town_Main_Street]\nAn exception of an unknown type."));
}

TEST_F(CoreLoggerTest, DamagedSettingsAreReported)
{
    // A number stands where a tag entry is expected. The settings are reported and the error is
    // not written.
    Resources::Override(SettingsPath, R"({"LoggerCategories": {"Town": [3]}})");
    AddConsole();
    CoreLogger::Error(Town_Main_Street, "lost");
    EXPECT_TRUE(TakeError("damaged"));
    EXPECT_THAT(console->Lines, IsEmpty());
}

TEST_F(CoreLoggerTest, RedirectedEngineLogReachesTheConsoleOnce)
{
    // Enabling twice must not double the output, so the engine's own error appears once, under the
    // Engine category and its Debug tag. The number logged after it adds no line.
    CoreLoggerEngineRedirect::Enable();
    CoreLoggerEngineRedirect::Enable();
    Log::Error("{oops}");
    CoreLogger::Error(Town_Main_Street, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Engine][Debug] {oops}"));
}

TEST_F(CoreLoggerTest, FileAndCommandLineFormats)
{
    CoreLogger::AddHandler(std::make_shared<CoreFileLoggerHandler>(DataPath() / "logs", "game.log"));
    CoreLogger::AddHandler(
        std::make_shared<CoreCommandLineLoggerHandler>(LoggerSettingsSO::Instance()->LoggerCategories));
    internal::CaptureStdout();
    CoreLogger::WarningFormat(Town_Main_Street, nullptr, "Count {0}", 3);
    // Here exceptions do follow the Exception switch, unlike in the engine handler: Main_Street
    // drops its exception and Quiet writes one. The file format differs from the command line only
    // in the two blanks after the level.
    CoreLogger::Exception(Town_Main_Street, std::runtime_error("off"));
    CoreLogger::Exception(Town_Quiet, std::runtime_error("on"));
    EXPECT_EQ(internal::GetCapturedStdout(), "[WARNING][Town][Main_Street] Count 3\n[EXCEPTION][Town][Quiet] on\n");
    EXPECT_EQ(Files::Read(DataPath() / "logs/game.log"),
              "[WARNING]  [Town][Main_Street] Count 3\n[EXCEPTION]  [Town][Quiet] on\n");
}

TEST_F(CoreLoggerTest, DatagramIsSentWhateverTheSwitches)
{
    const int listener = socket(AF_INET, SOCK_DGRAM, 0);
    // The port is left at zero, so bind picks a free one; getsockname then reads back which port
    // the handler has to send to.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Ends recv after five seconds if no datagram arrives; the buffer then stays empty and the
    // comparison fails instead of the test hanging.
    const timeval patience{.tv_sec = 5};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    CoreLogger::AddHandler(std::make_shared<CoreLoggerUdpHandler>("127.0.0.1", ntohs(address.sin_port)));
    // Verbose is not among the levels of Main_Street, yet the datagram is sent. The colour
    // #FF0000FF shows up in it as 1, 0, 0, 1.
    CoreLogger::Verbose(Town_Main_Street, "hello");
    char datagram[8192] = {};
    // One byte less than the buffer, which keeps the final zero that ends the text.
    recv(listener, datagram, sizeof datagram - 1, 0);
    close(listener);
    EXPECT_THAT(datagram, StartsWith("[Level]:verbose|[Category]:Town_Main_Street|[Tag]:Tests.SampleTags|[Color]:RGBA("
                                     "1.000, 0.000, 0.000, 1.000)|[Content]:hello|[Stacktrace]:"));
    // The address has to be numeric; a host name is refused in the constructor.
    EXPECT_THROW(CoreLoggerUdpHandler("localhost", 1), std::invalid_argument);
}

TEST_F(CoreLoggerTest, TagEnumerationsAreKnownByTheirDottedNames)
{
    // Native plug-ins and log listeners name them so.
    const std::pair<const char*, LogTag> cases[] = {
        {"CoreLoggerMessageBus", CoreLoggerMessageBus::MessageBus_General},
        {"Com.Zavrinto.Core.Frontend.Logger.CoreChatLoggerEnum", CoreChatLoggerEnum::CoreChat_Chat},
        {"Com.Zavrinto.Core.Frontend.Logger.CoreCrmLoggerEnum", CoreCrmLoggerEnum::Crm_Service},
        {"Com.Zavrinto.Core.Frontend.Logger.UiServiceLoggerTags", UiServiceLoggerTags::UiService},
        {"Com.Zavrinto.Core.Frontend.Logger.LocalizationLoggerTags", LocalizationLoggerTags::Localization_Service},
        {"Com.Zavrinto.Core.Frontend.Logger.LoggerPayment", LoggerPayment::Payment_Connection},
        {"Com.Zavrinto.Core.Frontend.Logger.CoreLoggerTags", CoreLoggerTags::CoreLogger_Native},
        {"Com.Zavrinto.Core.Frontend.Network.NetworkLoggerEnum", NetworkLoggerEnum::Network_Http},
        {"Com.Zavrinto.Core.Frontend.Portal.PortalLoggerEnum", PortalLoggerEnum::Portal_PortalService},
    };
    for (const auto& [fullName, tag] : cases) {
        EXPECT_EQ(tag.EnumFullName(), fullName);
        const LoggerTag* found = LoggerTag::Find(fullName);
        ASSERT_TRUE(found) << fullName;
        // Each case therefore has to name the first value of its enumeration.
        EXPECT_EQ(found->ValueNames().front(), tag.Name());
    }
}

TEST_F(CoreLoggerTest, ToolingKeepsKnownTagsAndDropsTheRest)
{
    LoggerCategory& town = LoggerSettingsSO::Instance()->LoggerCategories.front();
    // Marks every entry as outdated. AddTag with a known name revives the existing entry instead
    // of adding another, and RemoveInvalids then drops what is still marked, here Main_Street.
    for (const auto& entry : town.TagSettingsEntries)
        entry->IsStillValid = false;
    town.AddTag({.TagName = "Quiet"});
    town.RemoveInvalids();
    ASSERT_EQ(town.TagSettingsEntries.size(), 1u);
    // The new tag did not set this switch, so it shows that the old entry and its settings were
    // kept.
    EXPECT_TRUE(town.TagSettingsEntries.front()->Exception);
    // Removes the hyphen and the blank, but only the first of the two leading digits.
    EXPECT_EQ(CoreLoggerEngineHelpers::RemoveSpecialChars("12st-tag name"), "2sttagname");
}

} // namespace

} // namespace Zavrinto::Core
