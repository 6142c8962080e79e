/*
 * Connects the CRM service to the game. Authentication configures it and requests a first update,
 * in that order, and later pauses and language changes are passed on to it. A campaign for a
 * display point opens as a popup, and a call to action is found by its name in _callToAction.
 * Initialize fills that map and subscribes to the hub, so it has to run before the rest can work.
 */
#include "game/integration/crm/CrmServiceHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/integration/crm/CrmInterstitialPopupUiData.h"
#include "game/integration/portal/SessionHeaders.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/crm/ICrmService.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/SessionInfo.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Core;

void CrmServiceHandler::Initialize()
{
    // The keys must match the names that reach ExecuteCallToAction, or the action is logged as
    // unknown and does not run.
    _callToAction["open_shop"] = [this] { AnnounceShop(); };
    _callToAction["send_notification"] = [] { Log::Info("EXECUTE send_notification ACTION"); };
    _hub.Subscribe(this, &CrmServiceHandler::OnPause);
    _hub.Subscribe(this, &CrmServiceHandler::OnAuthenticated);
}

void CrmServiceHandler::Dispose()
{
    _crmService.SaveData();
    // The localization service is a global instance, so without this removal its event would still
    // refer to a handler that has been disposed.
    LocalizationService::Instance().OnLanguageChanged.RemoveAll(this);
    _hub.UnsubscribeAll(this);
}

void CrmServiceHandler::DisplayCampaignForDisplayPoint(const std::string& displayPoint)
{
    const ICrmCampaignPtr campaign = _crmService.GetCampaignForDisplayPoint(displayPoint, /*getBackendUpdate=*/true);
    // A missing campaign ends here with a log entry, so the popup is not opened without one.
    if (!campaign) {
        Log::Error("No campaign found for: " + displayPoint);
        return;
    }
    _ui.OpenUi(UiViews::CrmInterstitialPopup, UiLayers::Popups,
               CrmInterstitialPopupUiData{.Campaign = campaign, .DisplayPoint = displayPoint});
}

void CrmServiceHandler::ExecuteCallToAction(const std::string& name)
{
    // An unknown name gives null and leaves the map as it is, whereas operator[] would add an
    // empty action under that name.
    if (const auto* action = _callToAction.TryGet(name))
        (*action)();
    else
        Log::Error("No call to action named: " + name);
}

void CrmServiceHandler::OnAuthenticated(const NetworkMessages::AuthenticationSuccessMessage& message)
{
    const SessionInfo& session = Require(message.SessionInfo, "The session");
    ILocalizationService& localization = LocalizationService::Instance();
    // A later login configures the service again with the new session's address and headers. The
    // language is read at this moment, and changes after it arrive through OnLanguageChanged.
    _crmService.Configure(/*usePolling=*/true, _http, localization.CurrentLanguage(), session.Url,
                          SessionHeaders(session, _buildConfig.TryGet()));
    _crmService.GetUpdateFromCrmBackendModule();
    // A method is added only once, however often the player logs in.
    localization.OnLanguageChanged.Add(this, &CrmServiceHandler::OnLanguageChanged);
}

void CrmServiceHandler::OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message)
{
    // The message carries a flag, and data is saved just when it is true.
    if (message.PauseStatus)
        _crmService.SaveData();
}

void CrmServiceHandler::OnLanguageChanged(Locale language)
{
    _crmService.ChangeLanguage(language);
}

void CrmServiceHandler::AnnounceShop()
{
    _hub.Publish(AlertMessages::ShowAlertMessage{.HeadlineText = "The ingame Shop TM!",
                                                 .MessageText = "This is the ingame shop. Opened by an Interstitial."});
    Log::Info("EXECUTE open_shop ACTION");
}

} // namespace Zavrinto::Game
