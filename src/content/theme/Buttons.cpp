/*
 * Builds the theme's buttons as Elements and fits them out when they are built. Text, price and
 * icon buttons are a ButtonBody with content, and the round ones are a Stack; both go through
 * Clickable, which puts the button component on first and then runs FitOutButton. That step
 * searches the children for labels, so the content has to be in place before it. Names, sizes and
 * margins chained on afterwards override what the shared builders set.
 */
#include "content/theme/Buttons.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Containers.h"
#include "content/theme/Labels.h"
#include "content/theme/Pictures.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/CostButton.h"
#include "modules/audio/AudioEvent.h"
#include "zavcore/ui/widgets/DesaturateShaderGroup.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

Element RoundButton(SpritePtr symbol, Color color, float size)
{
    const Theme::SurfaceStyle style{
        .Fill = color, .Radius = Theme::FullRadius, .Lip = size / 14, .Rim = size / 16, .Shadow = 10};
    const Element look =
        Stack(Icon(std::move(symbol), size * 0.44f)).Background(style).Padding(0, 0, 0, style.Lip).Size(size);
    // The margin makes up for what the button lacks of TouchSize, half on each side: one that is
    // 20 short gets 10 all round, and a larger one gets 0.
    return Clickable(look).Touchable(std::max(Theme::TouchSize - size, 0.0f) / 2);
}

} // namespace

Element PrimaryButton(std::string_view key)
{
    return TextButton(Theme::Blue, key).Named("PrimaryButton");
}

Element SecondaryButton(std::string_view key)
{
    return TextButton(Theme::Orange, key).Named("SecondaryButton");
}

Element BuyButton(std::string_view key)
{
    return TextButton(Theme::Green, key).Named("BuyButton");
}

Element TextButton(Color color, std::string_view key)
{
    return ButtonWith(color, ButtonLabel(color, key)).MinWidth(Theme::ButtonWidth);
}

Element PriceButton()
{
    return ButtonWith<Game::CostButton>(Theme::Green, ButtonLabel(Theme::Green))
        .Named("PriceButton")
        .MinWidth(Theme::ButtonWidth)
        .Edit<Game::CostButton>(
            [](Game::CostButton& button) { button.costText = button.Object().GetComponentInChildren<Text>(); });
}

Element IconButton(SpritePtr sprite, Color color, float size)
{
    return ButtonWith(color, Icon(std::move(sprite), size * 0.58f))
        .Named("IconButton")
        .Padding(0, 0, 0, Theme::Chunky(color).Lip)
        .Size(size)
        .Touchable(std::max(Theme::TouchSize - size, 0.0f) / 2);
}

Element InfoButton()
{
    return RoundButton(Shapes::Info(), Theme::Blue, 68).Named("InfoButton");
}

Element CloseButton()
{
    // The centre sits 22 inside the corner on both axes, so a button of 108 reaches 54 - 22 = 32
    // beyond the edges.
    return RoundButton(Shapes::Cross(), Theme::Red, 108).Named("CloseButton").Straddle(Anchor::TopRight, {-22, -22});
}

Element ButtonBody(Color color)
{
    const Theme::SurfaceStyle style = Theme::Chunky(color);
    // Lip is added to the bottom padding alone, which centres the content above it: a Lip of 10
    // gives 6 over and 16 under.
    return Row()
        .Named("Button")
        .Background(style)
        .Padding(28, 6, 28, 6 + style.Lip)
        .Gap(Theme::SmallGap)
        .MinHeight(Theme::TouchSize);
}

Element ButtonLabel(Color buttonColor, std::string_view key)
{
    return Label(key).FontSize(Theme::ButtonText).Outlined(Theme::OutlineOn(buttonColor).OutlineColor);
}

void FitOutButton(SceneObject& object)
{
    // The button must be on the object already, which Clickable sees to with With<T>.
    auto& button = *object.GetComponent<Game::DefaultButton>();
    if (!object.GetComponent<Graphic>())
        object.AddComponent<HitArea>();
    object.GetComponent<Graphic>()->SetRaycastTarget(true);

    auto& images = object.AddComponent<Core::DesaturateShaderGroup>();
    images.includeChildren = true;
    button.disableableImages = {&images};

    // The button knows one normal look, so a label with another one is left alone.
    button.disabledFontMaterial = Theme::OutlineOn(Theme::Grey);
    for (Text* label : object.GetComponentsInChildren<Text>(Inactive::Include)) {
        const FontMaterial& look = label->GetFontMaterial();
        // The first outlined label sets the normal look, and later ones join if theirs is equal:
        // with outlines blue, blue, red, the first two are handed over and the third is not.
        if (look.OutlineWidth == 0 || (!button.disableableTexts.empty() && look != button.normalFontMaterial))
            continue;
        button.normalFontMaterial = look;
        button.disableableTexts.emplace_back(label);
    }
    AddTapSound(button);
}

void AddTapSound(Game::DefaultButton& button)
{
    auto& sound = button.Object().AddComponent<Modules::AudioEvent>();
    sound.onTapSound = Sounds().Sfx_ButtonTap;
    sound.SetButton(button, button.OnPointerDownAction);
}

} // namespace Zavrinto::Content
