/*
 * Fills the options from the current services each time they open, and passes the player's choices
 * back. Sound changes take effect at the tap, while the graphics level is read from the four
 * toggles and applied only when the popup has closed. Any toggle also marks the settings as
 * changed, which leads to one tracking event at closing. The account section is redrawn after
 * every step that can change the connection.
 */
#include "game/ui/dialogs/options/OptionsPopupPresenter.h"

#include "engine/core/EnumNames.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/integration/support/SupportPopupUiData.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/ConnectAccountService.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/dialogs/options/SimpleTextListEntry.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/ToggleButton.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "modules/application/IApplicationService.h"
#include "modules/audio/IAudioService.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/feature_flags/IABCohortModel.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;
using Modules::AudioChannelEnum;

namespace {

// The order in which a level is handed to each kind of setting.
constexpr std::array AppliedTypes{QualitySettingType::Shadows,    QualitySettingType::AmbientOcclusion,
                                  QualitySettingType::Vegetation, QualitySettingType::TargetResolution,
                                  QualitySettingType::FPS,        QualitySettingType::TrafficSimulation,
                                  QualitySettingType::Models,     QualitySettingType::Overall};

// Empties a list root but keeps the root itself, so that a list can be rebuilt on each opening.
void DestroyChildren(SceneObject& parent)
{
    for (SceneObject* child : parent.Children())
        child->Destroy();
}

} // namespace

void OptionsPopupPresenter::OnLoaded()
{
    UiPresenterKestro::OnLoaded();
    // The position in this array is the quality level, from 0 for low to 3 for ultra. OnClosed and
    // UpdateQualitySettings both rely on that order.
    _qualityToggles = {ToggleLow, ToggleMid, ToggleHigh, ToggleUltra};
    for (const auto& toggle : _qualityToggles) {
        const ToggleButton* chosen = toggle.Get();
        // The event passes only the new value, so the handler captures which toggle it came from.
        toggle->OnToggle.Add(this, [this, chosen](bool value) { OnQualitySettingToggle(value, chosen); });
        toggle->OnToggle.Add(this, &OptionsPopupPresenter::OnSettingsChanged);
    }

    SupportButton->OnClick.Add(this, &OptionsPopupPresenter::OnSupportButton);
    TermsAndConditionsButton->OnClick.Add(this, &OptionsPopupPresenter::OnTermsAndConditionsButton);
    DataUsageButton->OnClick.Add(this, &OptionsPopupPresenter::OnDataUsageButton);
    PrivacyButton->OnClick.Add(this, &OptionsPopupPresenter::OnPrivacyButton);
    SocialConnectButton->OnClick.Add(this, &OptionsPopupPresenter::OnSocialConnectButton);
    SocialDisconnectButton->OnClick.Add(this, &OptionsPopupPresenter::OnSocialDisConnectButton);
    LanguageSelectButton->OnClick.Add(this, &OptionsPopupPresenter::OnLanguageButton);

    MusicToggleButton->OnToggle.Add(this, &OptionsPopupPresenter::OnMusicToggleButton);
    MusicToggleButton->OnToggle.Add(this, &OptionsPopupPresenter::OnSettingsChanged);
    SfxToggleButton->OnToggle.Add(this, &OptionsPopupPresenter::OnSfxToggleButton);
    SfxToggleButton->OnToggle.Add(this, &OptionsPopupPresenter::OnSettingsChanged);
}

void OptionsPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    CreateFeatureFlagListEntries();
    CreateAbCohortListEntries();
    SetSocialStatusAndConnectButtonState();
    // The toggles show "on" while the service stores "muted", hence the negation here and in the
    // two handlers.
    MusicToggleButton->SetIsToggled(!_audioService->IsMuted(AudioChannelEnum::Music));
    SfxToggleButton->SetIsToggled(!_audioService->IsMuted(AudioChannelEnum::Effects));
    SetPlayerIdAndVersionText();
    UpdateQualitySettings();
}

void OptionsPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    // Runs whether or not anything was changed. If no toggle is on, no level is applied.
    for (int level = 0; level < static_cast<int>(_qualityToggles.size()); ++level)
        if (_qualityToggles[level]->IsToggled())
            ApplySetting(level);
    if (_hasSettingChanged)
        TrackSettingsChanged();
}

// Makes the four toggles exclusive by switching off all but the one that was used. The new value
// is ignored, so switching a toggle off also leaves the others off.
void OptionsPopupPresenter::OnQualitySettingToggle(bool, const ToggleButton* toggle)
{
    for (const auto& other : _qualityToggles)
        if (other.Get() != toggle)
            other->SetIsToggled(false);
}

void OptionsPopupPresenter::OnSettingsChanged(bool)
{
    // Only noted here; several changes in one visit still give a single event.
    _hasSettingChanged = true;
}

void OptionsPopupPresenter::OnMusicToggleButton(bool value)
{
    _audioService->SetMute(AudioChannelEnum::Music, !value);
}

void OptionsPopupPresenter::OnSfxToggleButton(bool value)
{
    _audioService->SetMute(AudioChannelEnum::Effects, !value);
}

void OptionsPopupPresenter::OnLanguageButton()
{
    _uiService->OpenUi(UiViews::LanguagePopup, UiLayers::Popups);
}

void OptionsPopupPresenter::OnSupportButton()
{
    // Support and data usage open the same view and differ only in the link they hand it.
    _uiService->OpenUi(UiViews::SupportPopup, UiLayers::Popups, SupportPopupUiData(Core::SupportLinks::support_link));
}

void OptionsPopupPresenter::OnDataUsageButton()
{
    _uiService->OpenUi(UiViews::SupportPopup, UiLayers::Popups,
                       SupportPopupUiData(Core::SupportLinks::data_privacy_management_link));
}

void OptionsPopupPresenter::OnTermsAndConditionsButton()
{
    OpenLegalPage(TermsPath);
}

void OptionsPopupPresenter::OnPrivacyButton()
{
    OpenLegalPage(PrivacyPath);
}

void OptionsPopupPresenter::OnSocialConnectButton()
{
    // The buttons change only once the flow reports back, not at the tap.
    _connectAccountService->StartLinkAccountFlow({this, [this] { OnLinkFlowDone(); }});
}

void OptionsPopupPresenter::OnLinkFlowDone()
{
    SetSocialStatusAndConnectButtonState();
}

void OptionsPopupPresenter::OnSocialDisConnectButton()
{
    _singleSignOn->SignOut();
    // Reads the state anew after signing out, so the connect button replaces the disconnect
    // button.
    SetSocialStatusAndConnectButtonState();
}

void OptionsPopupPresenter::CreateFeatureFlagListEntries()
{
    DestroyChildren(*FeatureFlagsListRoot);
    const auto& flags = _featureFlagsModel->GetActiveFeatureFlags();
    // The loop below adds nothing for an empty list, so this row stands in for it.
    if (flags.empty())
        AddListEntry(*FeatureFlagsListRoot, "No active feature flags.");
    for (const auto& [name, active] : flags)
        AddListEntry(*FeatureFlagsListRoot, name + ": " + (active ? "True" : "False"));
}

void OptionsPopupPresenter::CreateAbCohortListEntries()
{
    // The flag governs only whether the section is visible; its rows are built either way.
    AbCohortRoot->SetActive(_featureFlagsModel->IsFeatureFlagActive(Core::FeatureFlags::AbcohortFlag));
    DestroyChildren(*AbCohortListRoot);
    const auto& tests = _abCohortModel->GetActiveAbTests();
    if (tests.empty())
        AddListEntry(*AbCohortListRoot, "No a/b tests running.");
    for (const auto& [test, group] : tests)
        AddListEntry(*AbCohortListRoot, test + ": " + group);
}

void OptionsPopupPresenter::SetSocialStatusAndConnectButtonState()
{
    std::string logins = "Login options: \n";
    // Both the session and its list of logins may be missing; then the heading stands alone. Each
    // login adds one line with its enum name.
    if (const auto session = _portalService->CurrentSessionInfo(); session && session->SocialLogins)
        for (const Core::AuthNetwork network : *session->SocialLogins)
            logins += EnumName(network) + "\n";
    SocialId->SetText(logins);

    SocialConnectButton->SetInteractable(true);
    // One value drives both buttons, so exactly one of them is active at a time.
    const bool connected = _singleSignOn->IsAuthenticated();
    SocialConnectButton->Object().SetActive(!connected);
    SocialDisconnectButton->Object().SetActive(connected);
    ConnectStatusText->SetText(connected ? "Social status: Connected \n" + _singleSignOn->SocialId() + "\n" +
                                               _singleSignOn->SocialDisplayName()
                                         : std::string("Social status: Not connected"));
}

void OptionsPopupPresenter::SetPlayerIdAndVersionText()
{
    const auto session = _portalService->CurrentSessionInfo();
    // Without a session the id line stays empty, and the version is still shown.
    PlayerIdAndVersionText->SetText(Loca::GetText(LocaKeys::Base::OptionsPopup::PlayerId) + ": \n" +
                                    (session ? session->Name : std::string()) + "\n\n" +
                                    Loca::GetText(LocaKeys::Base::OptionsPopup::ClientVersion) + ": \n" +
                                    _applicationService->GetFullVersionString());
}

void OptionsPopupPresenter::UpdateQualitySettings()
{
    // The overall setting stands for all of them. A value of 2 turns on the third toggle, high,
    // and the other three off; a value outside 0 to 3 would turn all four off.
    const int level = static_cast<int>(_graphicSettingsService->GetGraphicSetting(QualitySettingType::Overall));
    for (int index = 0; index < static_cast<int>(_qualityToggles.size()); ++index)
        _qualityToggles[index]->SetIsToggled(index == level);
}

void OptionsPopupPresenter::ApplySetting(int level)
{
    // One level goes to all eight types, replacing any that differed. Overall has to be among
    // them, since UpdateQualitySettings reads it back at the next opening.
    for (const QualitySettingType type : AppliedTypes)
        _graphicSettingsService->SetGraphicSetting(type, static_cast<QualitySettingValue>(level));
}

void OptionsPopupPresenter::TrackSettingsChanged()
{
    _eventTrackingService->TrackSettingsChanged();
    // Cleared so that the next closing without a change sends nothing.
    _hasSettingChanged = false;
}

void OptionsPopupPresenter::AddListEntry(SceneObject& list, const std::string& text)
{
    // The member SimpleTextListEntry is the row's template and hides the class of the same name,
    // which therefore needs its namespace. A template without that component is an error.
    Require(SimpleTextListEntry.Instantiate(list).GetComponent<Game::SimpleTextListEntry>(), "A list row").Init(text);
}

void OptionsPopupPresenter::OpenLegalPage(const char* path) const
{
    // The site comes from the configured legal address together with the selected server's master
    // address, so it is worked out at each tap and follows a change of server.
    const std::string site =
        DotEnvConfig::PageUrl(_dotEnvConfig->LegalSiteUrl, _networkModel->SelectedServer().MasterUrl);
    // The path is appended as it stands, so any slash between the two must already be in one of
    // them.
    UrlOpener::Instance().Open(site + path);
}

} // namespace Zavrinto::Game
