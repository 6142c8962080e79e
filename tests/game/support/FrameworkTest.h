/*
 * Sets up a test fixture that adds localization, device info, a held HTTP transport and a plain
 * application to the economy's container, so that code needing them can be resolved from it. A
 * test publishes a login through the hub, then looks at the requests that wait in the transport.
 */
#pragma once

#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/modularity/ModularityInstaller.h"
#include "game/network/NetworkMessages.h"
#include "modules/application/IApplicationService.h"
#include "tests/game/support/EconomyTest.h"
#include "tests/zavcore/support/HeldHttp.h"
#include "zavcore/device_info/DeviceInfoInstaller.h"
#include "zavcore/localization/LocalizationService.h"

namespace Testing {

/// An application that only has a version and an identifier.
class PlainApplication final : public Zavrinto::Modules::IApplicationService {
public:
    void Reload(Zavrinto::Modules::ReconnectReason) override {}
    std::string GetAppVersion() const override { return "1.2.3"; }
    int GetVersionCode() override { return 0; }
    std::string GetFullVersionString() override { return GetAppVersion(); }
    bool IsNetworkConnected() const override { return true; }
    bool IsProductionAppIdentifier() const override { return IsProduction; }
    void QuitApp() override {}

    // Read at each call, so a test can flip it after the application has been bound.
    bool IsProduction = false;
};

/// The economy, with what the glue to the framework's modules needs. Requests wait in Http().
class FrameworkTest : public EconomyTest {
public:
    FrameworkTest()
    {
        Context().Install<Game::LocalizationInstaller>();
        Context().Install<Core::DeviceInfoInstaller>();
        // Http() finds the object by its concrete type, although it is bound for the interface.
        Context().Bind<HeldHttp>().As<Core::ICoreNetworkHttp>();
        Context().Bind<PlainApplication>().As<Zavrinto::Modules::IApplicationService>();
    }

    HeldHttp& Http() { return Get<HeldHttp>(); }

    // Fills in only the address and the session id. The default id is the same each time, so pass
    // another one to tell a second login from the first.
    void AnnounceLogin(std::string sessionId = "session")
    {
        const auto session = std::make_shared<Core::SessionInfo>();
        session->Url = "http://game.example";
        session->SessionId = std::move(sessionId);
        Hub().Publish(Game::NetworkMessages::AuthenticationSuccessMessage{.SessionInfo = session});
    }
};

} // namespace Testing
