#pragma once

#include "content/theme/Element.h"
#include "engine/ui/Sprite.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Content {

// Each is a Game::DefaultButton that clicks, swells and can be greyed out. Those with a label hand it over too:
// `PrimaryButton().Into(view.okButton).Into(view.okButtonText)`.

/// Blue: to go on.
Element PrimaryButton(std::string_view key = {});
/// Orange: the other choice.
Element SecondaryButton(std::string_view key = {});
/// Green: to buy, build or claim.
Element BuyButton(std::string_view key = {});
Element TextButton(Engine::Color color, std::string_view key = {});
/// A green Game::CostButton.
Element PriceButton();
Element IconButton(Engine::SpritePtr sprite, Engine::Color color = Theme::Blue, float size = Theme::TouchSize);
/// A small round "i", which is hit well beyond what shows.
Element InfoButton();
/// On the upper right corner of a dialog; in any other place, Pin it.
Element CloseButton();

/// The body alone: a row for any content. Follow it with Clickable, after the children.
Element ButtonBody(Engine::Color color);

/// Gives the button on the object its sound, and has it grey out its images and its outlined labels.
void FitOutButton(Engine::SceneObject& object);

/// The sound alone, for a button that is never greyed out.
void AddTapSound(Game::DefaultButton& button);

/// Makes any element a button of class T.
template <std::derived_from<Game::DefaultButton> T = Game::DefaultButton>
Element Clickable(const Element& look)
{
    return look.With<T>().Do(FitOutButton);
}

/// A chunky button around anything: `ButtonWith(Theme::Green, Icon(coin, 64), ButtonLabel(Theme::Green))`.
template <std::derived_from<Game::DefaultButton> T = Game::DefaultButton>
Element ButtonWith(Engine::Color color, const std::same_as<Element> auto&... children)
{
    return Clickable<T>(ButtonBody(color).Add(children...));
}

Element ButtonLabel(Engine::Color buttonColor, std::string_view key = {});

} // namespace Zavrinto::Content
