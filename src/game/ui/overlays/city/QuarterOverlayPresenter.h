/*
 * Links the pooled quarter bubbles to the game's state and to the popups behind their buttons. One
 * private refresh serves messages, the tick and the initial data alike, and the set of views
 * carries the bubbles over from one refresh to the next. Positions are kept apart from content:
 * they follow every LateUpdate, whereas flags and actions change only with a refresh.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/city/CityOverlayUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "game/ui/overlays/city/CityOverlaySet.h"
#include "game/ui/overlays/city/QuarterOverlay.h"
#include "modules/tick/ITickProvider.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class ActionLocator;

/// Keeps a bubble over every quarter that is built or next in line, and answers their buttons.
class QuarterOverlayPresenter final : public UiPresenterKestro<QuarterBuildUiData> {
public:
    /// Income becomes collectable without any message.
    static constexpr auto ViewUpdateTrigger = Modules::TriggerType::OncePerSecondRealTime;

    Engine::Template quarterOverlayTemplate;
    float worldUnitOffsetToQuarterCenter = 10;

private:
    void OnOpened() override;
    void OnSetInitialData() override;
    void OnClosed() override;
    void LateUpdate() override { _views.UpdateViewPositions(); }

    void RefreshViews();
    void RefreshView(const QuarterDefinition& definition);
    // Takes a null quarter for one that is not built yet.
    QuarterOverlay::Flags FlagsOf(const QuarterDefinition& definition, const QuarterVO* quarter) const;

    void BuildQuarter(const QuarterDefinition& definition);
    void PrestigeQuarter(const QuarterPtr& quarter, const QuarterDefinition& definition);
    void CollectProduction(const QuarterPtr& quarter);
    bool CheckAndOpenLockedPopup();

    Engine::Inject<Modules::ITickProvider> _tickProvider;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<ActionLocator> _actionLocator;
    CityOverlaySet<QuarterOverlay> _views;
    // True from the initial data until closing; UiData must not be read for a refresh outside that
    // time.
    bool _isInitialized = false;
};

} // namespace Zavrinto::Game
