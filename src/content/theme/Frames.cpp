/*
 * Builds the frames that views stand in: a dialog's panel, an overlay, a full screen and a plain
 * HUD. Except in the HUD, a touchable backing goes on the root first and the content after it, so
 * that the content is drawn on top, and Animate then ties the two together. A dialog's panel is
 * pinned in the middle, while the others fill the safe area.
 */
#include "content/theme/Frames.h"

#include "content/theme/Containers.h"
#include "content/theme/Pictures.h"
#include "content/theme/PopupAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/ui/widgets/SafeAreaContainer.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

Element Scrim()
{
    return Tint(Theme::Scrim).Named("Scrim").Touchable();
}

// The content's steps run on an object that already fills the root, so they can override that; its
// name stays Content.
SceneObject& AddContent(SceneObject& root, const Element& content)
{
    SceneObject& object = Element("Content").Fill().With<Game::Widgets::SafeAreaContainer>().Build(root);
    content.BuildOn(object);
    return object;
}

// Both objects must be built by now. A CanvasGroup that an element's own steps added is reused.
PopupAnimation& Animate(SceneObject& root, SceneObject& background, SceneObject& content)
{
    auto& animation = root.AddComponent<PopupAnimation>();
    animation.background = &background.GetOrAddComponent<CanvasGroup>();
    animation.content = &content.GetOrAddComponent<CanvasGroup>();
    return animation;
}

} // namespace

void BuildDialog(SceneObject& root, const Element& column)
{
    constexpr float Margin = Theme::DialogPadding;
    SceneObject& scrim = Scrim().Build(root);
    // These come first, so that the column can override them.
    SceneObject& panel = Column()
                             .Named("Panel")
                             .Background(Theme::Panel)
                             .Width(Theme::DialogWidth)
                             .Padding(Margin, Margin, Margin, Margin + Theme::Panel.Lip)
                             .Pin(Anchor::Center)
                             .Build(root);
    column.BuildOn(panel);
    Animate(root, scrim, panel);
}

void BuildOverlay(SceneObject& root, const Element& content)
{
    SceneObject& scrim = Scrim().Colored(Theme::Scrim.WithAlpha(0.86f)).Build(root);
    Animate(root, scrim, AddContent(root, content));
}

// Finds the scrim through the animation, so Animate must have run on this root. The new colour
// also replaces the scrim's alpha of 0.86.
void SetOnStage(SceneObject& root)
{
    root.GetComponent<PopupAnimation>()->background->Object().GetComponent<Graphic>()->SetColor(Theme::Stage);
}

void BuildFullScreen(SceneObject& root, const Element& content)
{
    SceneObject& backdrop = Backdrop(Theme::Cream, Theme::Sand).Touchable().Build(root);
    Animate(root, backdrop, AddContent(root, content)).closedScale = 0.97f;
}

void BuildHud(SceneObject& root, const Element& content)
{
    AddContent(root, content);
}

// The lambda holds its own copy of the element, so the template does not depend on the caller's.
Template MakeTemplate(std::string name, const Element& element)
{
    return {std::move(name), [element](SceneObject& root) { element.BuildOn(root); }};
}

} // namespace Zavrinto::Content
