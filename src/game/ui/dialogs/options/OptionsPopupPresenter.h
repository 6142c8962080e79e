/*
 * Declares the presenter of the settings dialog as one class with three groups of members. The
 * public handles name the widgets, the private methods are the lifecycle overrides, the input
 * handlers and the helpers that fill lists and texts, and the injected members give access to the
 * services behind them. The only state of its own that it keeps between calls is the array of
 * quality toggles and one change flag.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/integration/ui/UiPresenterKestro.h"

#include <array>

namespace Engine {
// Forward declarations are enough for the handles, pointers and injected members below. A source
// file that calls into these types has to include their full headers itself.
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class FeatureFlagsModel;
class IABCohortModel;
class IPortalService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IApplicationService;
class IAudioService;
} // namespace Zavrinto::Modules

namespace Zavrinto::Game {

class ConnectAccountService;
class IEventTrackingService;
class IGraphicSettingsService;
class ISingleSignOnServiceHandler;
class NetworkModel;
class ToggleButton;
struct DotEnvConfig;

/// The settings dialog: graphic quality, sound, language, help and legal pages, the social account, and the server's
/// feature flags and A/B tests. Music and effects are switched at once; the quality is applied when it closes.
class OptionsPopupPresenter final : public UiPresenterKestro<> {
public:
    Engine::Handle<Engine::Button> SupportButton;
    Engine::Handle<Engine::Button> TermsAndConditionsButton;
    Engine::Handle<Engine::Button> DataUsageButton;
    Engine::Handle<Engine::Button> PrivacyButton;
    Engine::Handle<Engine::Text> PlayerIdAndVersionText;
    Engine::Handle<ToggleButton> MusicToggleButton;
    Engine::Handle<ToggleButton> SfxToggleButton;
    Engine::Handle<ToggleButton> ToggleLow;
    Engine::Handle<ToggleButton> ToggleMid;
    Engine::Handle<ToggleButton> ToggleHigh;
    Engine::Handle<ToggleButton> ToggleUltra;
    /// A row of the two lists, with a SimpleTextListEntry.
    Engine::Template SimpleTextListEntry;
    Engine::Handle<Engine::Text> ConnectStatusText;
    Engine::Handle<Engine::Text> SocialId;
    Engine::Handle<Engine::Button> LanguageSelectButton;
    Engine::Handle<Engine::Button> SocialConnectButton;
    Engine::Handle<Engine::Button> SocialDisconnectButton;
    Engine::Handle<Engine::SceneObject> FeatureFlagsListRoot;
    Engine::Handle<Engine::SceneObject> AbCohortListRoot;
    Engine::Handle<Engine::SceneObject> AbCohortRoot;

    /// The paths of the two legal pages, after the site's address.
    static constexpr char TermsPath[] = "/portal/en/agb";
    // Both paths begin with a slash, so the address put before them must end without one, or the
    // joined link has two in a row.
    static constexpr char PrivacyPath[] = "/portal/en/privacy";

private:
    // These overrides are private because the base class enters them through its virtual calls;
    // nothing outside needs to call them on this type.
    void OnLoaded() override;
    void OnOpening() override;
    void OnClosed() override;

    // The toggle is passed along with its value, so one handler can serve several quality toggles
    // and still tell which of them changed.
    void OnQualitySettingToggle(bool value, const ToggleButton* toggle);
    void OnSettingsChanged(bool value);
    void OnMusicToggleButton(bool value);
    void OnSfxToggleButton(bool value);
    void OnLanguageButton();
    void OnSupportButton();
    void OnDataUsageButton();
    void OnTermsAndConditionsButton();
    void OnPrivacyButton();
    void OnSocialConnectButton();
    void OnLinkFlowDone();
    void OnSocialDisConnectButton();

    void CreateFeatureFlagListEntries();
    void CreateAbCohortListEntries();
    void SetSocialStatusAndConnectButtonState();
    void SetPlayerIdAndVersionText();
    void UpdateQualitySettings();
    void ApplySetting(int level);
    void TrackSettingsChanged();
    // The list is a parameter, so the same helper can add rows under FeatureFlagsListRoot as well
    // as under AbCohortListRoot.
    void AddListEntry(Engine::SceneObject& list, const std::string& text);
    void OpenLegalPage(const char* path) const;

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Modules::IApplicationService> _applicationService;
    Engine::Inject<ConnectAccountService> _connectAccountService;
    Engine::Inject<Core::FeatureFlagsModel> _featureFlagsModel;
    Engine::Inject<Core::IABCohortModel> _abCohortModel;
    Engine::Inject<ISingleSignOnServiceHandler> _singleSignOn;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<Modules::IAudioService> _audioService;
    Engine::Inject<IEventTrackingService> _eventTrackingService;
    Engine::Inject<IGraphicSettingsService> _graphicSettingsService;
    Engine::Inject<DotEnvConfig> _dotEnvConfig;
    Engine::Inject<NetworkModel> _networkModel;

    // Four places, matching ToggleLow, ToggleMid, ToggleHigh and ToggleUltra, with indexes 0 to 3.
    // Another quality level needs a larger array as well as another handle.
    std::array<Engine::Handle<ToggleButton>, 4> _qualityToggles;
    // Starts false with the presenter. As a member it keeps its value from one opening to the next
    // unless it is reset.
    bool _hasSettingChanged = false;
};

} // namespace Zavrinto::Game
