/*
 * Defines the UI layers, their order and how they scale to the screen. Two helpers build the
 * layers from a shared reference resolution and a shared match function, and the loading layers
 * fix their own render and match modes. The match is worked out from the screen's aspect and kept
 * for the run, while a direct call to MatchWidthOrHeight measures the screen afresh. CreatedLayers
 * gathers the layers for AllLayers().
 */
#include "game/ui/registry/UiLayers.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Zavrinto::Game {

namespace {

using Layer = Core::UiLayerDefinition;

/// Read once, so that layers made at different times still line up.
struct LayerMatch {
    float Value = UiLayers::MatchWidthOrHeight();
};

float MatchOfThisRun()
{
    // Layers are given this function and not its result, so building the static layers below does
    // not measure the screen.
    return Engine::Global<LayerMatch>().Value;
}

Layer CreateLayer(const char* name, int ordinal, Engine::RenderMode renderMode = UiLayers::RenderMode)
{
    return {name, ordinal, UiLayers::ReferenceResolution, MatchOfThisRun, renderMode, UiLayers::ScreenMatchMode};
}

/// A loading screen covers the screen, whatever the other layers are set to.
Layer CreateLoadingLayer(const char* name, int ordinal)
{
    return {name,
            ordinal,
            UiLayers::ReferenceResolution,
            MatchOfThisRun,
            Engine::RenderMode::ScreenSpaceCamera,
            Engine::ScreenMatchMode::MatchWidthOrHeight};
}

} // namespace

// CreateLayer reads both modes while the layers below are built. Statics of one file are
// initialized from top to bottom, so the modes stand above the layers.
const Engine::RenderMode UiLayers::RenderMode = Engine::RenderMode::ScreenSpaceCamera;
const Engine::ScreenMatchMode UiLayers::ScreenMatchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;

// Ordinals fall from 18 at the back to 0 at the front, without gaps or repeats. A layer inserted
// between two others means renumbering those on one side of it.
const Layer UiLayers::CityOverlays = CreateLayer("CityOverlays", 18);
const Layer UiLayers::CityPanels = CreateLayer("CityPanels", 17);
const Layer UiLayers::TabBarViews = CreateLayer("TabBarViews", 16);
const Layer UiLayers::Panels = CreateLayer("Panels", 15);
// The name differs from the member here, and also for Vignette, InputBlocker and Tutorial, so one
// cannot stand in for the other in a lookup.
const Layer UiLayers::PortraitPopups = CreateLayer("PopupsPortrait", 14);
const Layer UiLayers::Popups = CreateLayer("Popups", 13);
const Layer UiLayers::ToastNotifications = CreateLayer("ToastNotifications", 12);
const Layer UiLayers::LevelUpFlow = CreateLayer("LevelUpFlow", 11);
const Layer UiLayers::Chests = CreateLayer("Chests", 10);
const Layer UiLayers::Tooltips = CreateLayer("Tooltips", 9, Engine::RenderMode::ScreenSpaceOverlay);
const Layer UiLayers::LootFeedback = CreateLayer("LootFeedback", 8);
const Layer UiLayers::BlimpNotification = CreateLayer("BlimpNotification", 7);
const Layer UiLayers::Vignette = CreateLayer("VignetteLayer", 6);
const Layer UiLayers::InputBlocker = CreateLayer("InputBlockerLayer", 5);
const Layer UiLayers::Tutorial = CreateLayer("TutorialLayer", 4);
const Layer UiLayers::Loading = CreateLoadingLayer("Loading", 3);
const Layer UiLayers::InitialLoading = CreateLoadingLayer("InitialLoading", 2);
const Layer UiLayers::InteractionBlock = CreateLayer("InteractionBlock", 1);
const Layer UiLayers::PopupsForeground = CreateLayer("PopupsForeground", 0);

// Holds pointers, because layers are compared by identity and a copy would match none of them. A
// new layer has to be added here as well, or AllLayers() leaves it out.
const Core::UiLayerDefinitions UiLayers::CreatedLayers{
    &CityOverlays, &CityPanels, &TabBarViews,    &Panels,           &PortraitPopups,    &Popups,   &ToastNotifications,
    &LevelUpFlow,  &Chests,     &Tooltips,       &LootFeedback,     &BlimpNotification, &Vignette, &InputBlocker,
    &Tutorial,     &Loading,    &InitialLoading, &InteractionBlock, &PopupsForeground};

bool UiLayers::LocksBackButton(const Core::UiLayerDefinition& layer)
{
    return layer == PortraitPopups || layer == Popups || layer == PopupsForeground;
}

float UiLayers::MatchWidthOrHeight()
{
    // Converted before dividing, since 1920 / 1080 in integers would be 1.
    const float aspect = float(Engine::Screen::Height()) / float(Engine::Screen::Width());
    // A screen of 1080 by 2400 has an aspect of about 2.22, above the reference of about 1.78, and
    // matches the width alone.
    if (aspect >= ReferenceAspect)
        return 0;
    // Squarer screens, and landscape ones with an aspect below 1, match the height alone.
    if (aspect <= TabletReferenceAspect)
        return 1;
    // Falls evenly between the two bounds: 1000 by 1600 has an aspect of 1.6, which gives 1 -
    // 0.267 / 0.444, or about 0.4.
    return 1 - (aspect - TabletReferenceAspect) / (ReferenceAspect - TabletReferenceAspect);
}

} // namespace Zavrinto::Game
