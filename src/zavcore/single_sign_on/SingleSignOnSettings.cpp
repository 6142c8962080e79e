/*
 * Loads the sign-in settings from a JSON resource into one shared record and hands out a pointer
 * to it.
 */
#include "zavcore/single_sign_on/SingleSignOnSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Core {

BOOST_DESCRIBE_STRUCT(SingleSignOnSettings, (),
                      (WebClientIDAndroid, WebClientIDiOS, EnableAppleSignIn, EnableGoogleSignInOnApple))

const SingleSignOnSettings* SingleSignOnSettings::Instance()
{
    auto& settings = Engine::Global<std::optional<SingleSignOnSettings>>();
    // A failed load leaves this empty, so the next call tries again.
    if (!settings) {
        // The resource path is built without the file extension.
        if (const auto text = Engine::Resources::LoadText(std::string(SettingsPath) + FileName))
            Engine::RunGuarded([&] { settings = Json::Deserialize<SingleSignOnSettings>(*text); });
    }
    return settings ? &*settings : nullptr;
}

} // namespace Zavrinto::Core
