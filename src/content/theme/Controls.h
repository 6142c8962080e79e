#pragma once

#include "content/theme/Piece.h"

namespace Zavrinto::Content {

/// An Engine::Slider with a label on it, as wide as it may be. It takes no pointers.
/// `Bar().Into(view.slider).Into(view.text)`; for the widgets that drive one, wrap it in Widget.
Piece Bar(Engine::Color color = Theme::Green, float height = Theme::BarHeight);
/// A Bar with a Game::DefaultProgressBar.
Piece ProgressBar(Engine::Color color = Theme::Green, float height = Theme::BarHeight);

/// A sliding Game::ToggleButton.
Piece Switch();
/// An Engine::Toggle with a tick.
Piece Checkbox();

/// An Engine::Toggle for Tabs.
Piece Tab(std::string_view key = {});
/// Puts every toggle below the object into one group on it.
void GroupToggles(Engine::SceneObject& object);
Piece EmptyTabs();

/// A row of Tab pieces, of which one is on once a presenter or the player has picked it.
Piece Tabs(const std::same_as<Piece> auto&... tabs)
{
    return EmptyTabs().Add(tabs...).Do(GroupToggles);
}

/// An Engine::InputField.
Piece TextField(std::string_view placeholderKey = {});
/// An Engine::Dropdown.
Piece ChoiceField();

} // namespace Zavrinto::Content
