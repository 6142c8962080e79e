#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// An Engine::Slider with a label on it, as wide as it may be. It takes no pointers.
/// `Bar().Into(view.slider).Into(view.text)`; for the widgets that drive one, wrap it in Widget.
Element Bar(Engine::Color color = Theme::Green, float height = Theme::BarHeight);
/// A Bar with a Game::DefaultProgressBar.
Element ProgressBar(Engine::Color color = Theme::Green, float height = Theme::BarHeight);

/// A sliding Game::ToggleButton.
Element Switch();
/// An Engine::Toggle with a tick.
Element Checkbox();

/// An Engine::Toggle for Tabs.
Element Tab(std::string_view key = {});
/// Puts every toggle below the object into one group on it.
void GroupToggles(Engine::SceneObject& object);
Element EmptyTabs();

/// A row of Tab elements, of which one is on once a presenter or the player has picked it.
Element Tabs(const std::same_as<Element> auto&... tabs)
{
    return EmptyTabs().Add(tabs...).Do(GroupToggles);
}

/// An Engine::InputField.
Element TextField(std::string_view placeholderKey = {});
/// An Engine::Dropdown.
Element ChoiceField();

} // namespace Zavrinto::Content
