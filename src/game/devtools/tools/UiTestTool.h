/*
 * Provides marker components that tie a test scene to a view at compile time. UiTestTool lets the
 * reader of a marker ask for the view without knowing its concrete type, and UiTestOf answers with
 * its template argument. The aliases give each tested view a component type of its own, and the
 * chest test adds data beyond the view.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/features/chest/ChestVO.h"
#include "game/ui/registry/UiViews.h"

namespace Zavrinto::Game {

/// Marks the view that a UI test scene opens: the scene's setup reads the first marker among its objects.
class UiTestTool : public Engine::Component {
public:
    // Returns a reference, so a marker has to name a view and cannot answer with none.
    virtual const AssetReferenceUiDefinition& View() const = 0;
};

// The view is part of the type, so markers of two different views are different component types
// and need no field to tell them apart. A reference argument like this must refer to an object
// with static storage duration, not to a local or temporary one.
template <const AssetReferenceUiDefinition& TestedView>
class UiTestOf : public UiTestTool {
public:
    const AssetReferenceUiDefinition& View() const override { return TestedView; }
};

using AlertPopupUiTest = UiTestOf<UiViews::AlertPopup>;
using AnimatedMessagePopupUiTest = UiTestOf<UiViews::AnimatedMessagePopup>;
using BlimpNotificationUiTest = UiTestOf<UiViews::BlimpNotification>;
using BottomInterfacePanelUiTest = UiTestOf<UiViews::BottomInterfacePanel>;
using BuyMissingResourcesPopupUiTest = UiTestOf<UiViews::BuyMissingResourcesPopup>;
using BuyMoreCurrencyPopupUiTest = UiTestOf<UiViews::BuyMoreCurrencyPopup>;
using ConfirmationPopupUiTest = UiTestOf<UiViews::ConfirmationPopup>;
using CrmInterstitialPopupUiTest = UiTestOf<UiViews::CrmInterstitialPopup>;
using GameLoadingScreenUiTest = UiTestOf<UiViews::GameLoadingScreen>;
using GuildPanelUiTest = UiTestOf<UiViews::GuildPanel>;
using InfoPopupUiTest = UiTestOf<UiViews::InfoPopup>;
using InfoTooltipUiTest = UiTestOf<UiViews::InfoTooltip>;
using LanguagePopupUiTest = UiTestOf<UiViews::LanguagePopup>;
using LoadingSpinnerUiTest = UiTestOf<UiViews::LoadingSpinner>;
using OptionsPopupUiTest = UiTestOf<UiViews::OptionsPopup>;
using ResourceTooltipUiTest = UiTestOf<UiViews::ResourceTooltip>;
using RightSlideInElementsPanelUiTest = UiTestOf<UiViews::RightSlideInElementsPanel>;
using ServerCheatPopupUiTest = UiTestOf<UiViews::ServerCheatPopup>;
using ServerSelectionPopupUiTest = UiTestOf<UiViews::ServerSelectionPopup>;
using ShopPopupUiTest = UiTestOf<UiViews::ShopPopup>;
using SupportPopupPresenterUiTest = UiTestOf<UiViews::SupportPopup>;
using SwitchStateLoadingScreenUiTest = UiTestOf<UiViews::SwitchStateLoadingScreen>;
using TopInterfacePanelUiTest = UiTestOf<UiViews::TopInterfacePanel>;

/// The open-chest popup, with where its chest comes from.
class OpenChestPopupUiTest final : public UiTestOf<UiViews::OpenChestPopup> {
public:
    // Unless changed, the fields describe a "chest_common" chest at the world's origin.
    std::string ChestRarity = "chest_common";
    Engine::Vector3 WorldPosition{0, 0, 0};
    ChestPositionSource ChestPositionSource = ChestPositionSource::World;
};

} // namespace Zavrinto::Game
