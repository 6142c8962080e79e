#pragma once

#include "zavcore/ui/UiLayerDefinition.h"

namespace Zavrinto::Game {

/// Every layer of the game, from the rearmost to the front-most. They are compared by identity.
struct UiLayers {
    static constexpr glm::vec2 ReferenceResolution{1080, 1920};
    static constexpr float ReferenceAspect = ReferenceResolution.y / ReferenceResolution.x;
    static constexpr float TabletReferenceAspect = 4.0f / 3;
    static const Engine::RenderMode RenderMode;
    static const Engine::ScreenMatchMode ScreenMatchMode;

    /// For the screen as it is now: 0 (the width) on a phone, sliding to 1 (the height) on a tablet.
    /// The layers keep the run's first reading.
    static float MatchWidthOrHeight();
    static const Core::UiLayerDefinitions& AllLayers() { return CreatedLayers; }
    /// PortraitPopups, Popups and PopupsForeground, on which a view takes a back-button lock while it is open.
    static bool LocksBackButton(const Core::UiLayerDefinition& layer);

    /// Views anchored to the world. This and CityPanels hide behind a full-screen popup.
    static const Core::UiLayerDefinition CityOverlays;
    static const Core::UiLayerDefinition CityPanels;
    static const Core::UiLayerDefinition TabBarViews;
    static const Core::UiLayerDefinition Panels;
    /// Most dialogs. A view here, on Popups or on PopupsForeground takes a back-button lock.
    static const Core::UiLayerDefinition PortraitPopups;
    static const Core::UiLayerDefinition Popups;
    static const Core::UiLayerDefinition ToastNotifications;
    static const Core::UiLayerDefinition LevelUpFlow;
    static const Core::UiLayerDefinition Chests;
    /// The only overlay, so it is drawn above all others whatever its ordinal.
    static const Core::UiLayerDefinition Tooltips;
    static const Core::UiLayerDefinition LootFeedback;
    static const Core::UiLayerDefinition BlimpNotification;
    static const Core::UiLayerDefinition Vignette;
    static const Core::UiLayerDefinition InputBlocker;
    static const Core::UiLayerDefinition Tutorial;
    static const Core::UiLayerDefinition Loading;
    static const Core::UiLayerDefinition InitialLoading;
    static const Core::UiLayerDefinition InteractionBlock;
    /// Alerts and confirmations.
    static const Core::UiLayerDefinition PopupsForeground;

    static const Core::UiLayerDefinitions CreatedLayers;
};

} // namespace Zavrinto::Game
