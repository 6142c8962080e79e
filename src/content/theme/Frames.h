#pragma once

#include "content/theme/Element.h"
#include "engine/scene/Template.h"

namespace Zavrinto::Content {

// The roots of views. Each adds the presenter P to a template's root, builds the element that `layout(presenter)`
// returns, and gives back the presenter for further set-up.

void BuildDialog(Engine::SceneObject& root, const Element& column);
void BuildOverlay(Engine::SceneObject& root, const Element& content);
void BuildFullScreen(Engine::SceneObject& root, const Element& content);
void BuildHud(Engine::SceneObject& root, const Element& content);

/// "Scrim" and "Panel", which pops in. The element is a Column and becomes the panel, as high as its content.
template <class P>
P& Dialog(Engine::SceneObject& root, auto layout)
{
    P& view = root.AddComponent<P>();
    BuildDialog(root, layout(view));
    return view;
}

/// "Scrim" and "Content", which fills the safe area and pops in: for celebrations without a panel.
template <class P>
P& Overlay(Engine::SceneObject& root, auto layout)
{
    P& view = root.AddComponent<P>();
    BuildOverlay(root, layout(view));
    return view;
}

/// Hides everything behind an Overlay. Call it once that has been built.
void SetOnStage(Engine::SceneObject& root);

/// An opaque "Backdrop" and "Content", which fills the safe area and fades in.
template <class P>
P& FullScreen(Engine::SceneObject& root, auto layout)
{
    P& view = root.AddComponent<P>();
    BuildFullScreen(root, layout(view));
    return view;
}

/// Only "Content", which fills the safe area. It has no animation, and the world can be touched through it.
template <class P>
P& Hud(Engine::SceneObject& root, auto layout)
{
    P& view = root.AddComponent<P>();
    BuildHud(root, layout(view));
    return view;
}

/// Nothing at all: the element is built on the root itself.
template <class P>
P& Bare(Engine::SceneObject& root, auto layout)
{
    P& view = root.AddComponent<P>();
    layout(view).BuildOn(root);
    return view;
}

/// An element with a component of its own to fill: `Widget<RewardCard>([](RewardCard& card) { return Card(…); })`.
/// `layout` runs each time the element is built, so it captures its arguments by value.
template <class T>
Element Widget(auto layout)
{
    return Element("Widget").Do(
        [layout](Engine::SceneObject& object) { layout(object.AddComponent<T>()).ApplyTo(object); });
}

/// For pools and spawners. The name must be unique, and the element must not refer to the view around it.
Engine::Template MakeTemplate(std::string name, const Element& element);

} // namespace Zavrinto::Content
