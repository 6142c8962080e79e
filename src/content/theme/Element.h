#pragma once

#include "content/theme/Theme.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Content {

/// Places in a parent, for Element::Pin.
namespace Anchor {
inline constexpr Engine::Vector2 TopLeft{0, 1};
inline constexpr Engine::Vector2 Top{0.5f, 1};
inline constexpr Engine::Vector2 TopRight{1, 1};
inline constexpr Engine::Vector2 Left{0, 0.5f};
inline constexpr Engine::Vector2 Center{0.5f, 0.5f};
inline constexpr Engine::Vector2 Right{1, 0.5f};
inline constexpr Engine::Vector2 BottomLeft{0, 0};
inline constexpr Engine::Vector2 Bottom{0.5f, 0};
inline constexpr Engine::Vector2 BottomRight{1, 0};
} // namespace Anchor

/// The description of one UI object and what lies below it. It is a cheap, unchanging value: each modifier gives a
/// new element with one more step, and the steps run in that order when the element is built inside a template.
class Element {
public:
    using Step = std::function<void(Engine::SceneObject&)>;

    /// An empty rectangle.
    explicit Element(std::string name);

    /// As the last child of `parent`.
    Engine::SceneObject& Build(Engine::SceneObject& parent) const;
    /// On an object that exists; with BuildOn that keeps its name.
    void ApplyTo(Engine::SceneObject& object) const;
    void BuildOn(Engine::SceneObject& object) const;

    // Wiring. "Its T" is the object itself, its component T, or else the first T below it; without one it throws.

    /// Stores its T in a field, which must still exist when the element is built.
    template <class T>
    Element Into(Engine::Handle<T>& field) const
    {
        return Do([&field](Engine::SceneObject& object) { field = &Find<T>(object); });
    }
    template <class T>
    Element Into(std::vector<Engine::Handle<T>>& list) const
    {
        return Do([&list](Engine::SceneObject& object) { list.emplace_back(&Find<T>(object)); });
    }
    /// Adds a component, unless the object has one.
    template <class T>
    Element With() const
    {
        return Do([](Engine::SceneObject& object) { object.GetOrAddComponent<T>(); });
    }
    template <class T, class Configure>
    Element With(Configure configure) const
    {
        return Do([configure](Engine::SceneObject& object) { configure(object.GetOrAddComponent<T>()); });
    }
    /// Configures its T.
    template <class T, class Configure>
    Element Edit(Configure configure) const
    {
        return Do([configure](Engine::SceneObject& object) { configure(Find<T>(object)); });
    }
    Element Do(Step step) const;

    /// More children.
    template <std::same_as<Element>... Children>
    Element Add(const Children&... children) const
    {
        return AddAll({children...});
    }
    Element AddAll(std::vector<Element> children) const;
    /// A child for each index from 0.
    Element AddEach(int count, const std::function<Element(int)>& child) const;

    Element Named(std::string name) const;
    Element Hidden() const;
    /// Pointers pass through it and its children.
    Element PassThrough() const;
    /// Is hit on its whole rectangle and `margin` beyond, even where it draws nothing.
    Element Touchable(float margin = 0) const;
    /// Cuts its children to its rectangle.
    Element Clipped() const;

    // Room in a row, column or stack. Without these it gets what its content needs.

    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Size(float side) const { return Size(side, side); }
    Element Width(float width) const;
    Element Height(float height) const;
    Element MinWidth(float width) const;
    Element MinHeight(float height) const;
    Element MaxWidth(float width) const;
    Element MaxHeight(float height) const;
    /// Takes a share of the spare width, or height, and so do the containers around it that have no fixed one.
    Element Grow(float share = 1) const;
    Element GrowHeight(float share = 1) const;
    /// Is as wide as its siblings that say the same, whatever they hold.
    Element EqualWidth() const;

    // Out of the parent's layout. Only such an element may be moved by code or by a clip.

    /// Inside that corner, edge or middle of the parent, moved by `offset` (y is up).
    Element Pin(Engine::Vector2 anchor, Engine::Vector2 offset = {0, 0}) const;
    /// With its own middle on that place, as a badge is.
    Element Straddle(Engine::Vector2 anchor, Engine::Vector2 offset = {0, 0}) const;
    /// Along the parent's whole top or bottom edge.
    Element DockTop(float inset = 0) const;
    Element DockBottom(float inset = 0) const;
    /// Covers the parent but for a margin.
    Element Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    Element Fill(float left, float top, float right, float bottom) const;
    Element Pivot(Engine::Vector2 pivot) const;
    /// Counter-clockwise.
    Element Rotated(float degrees) const;
    Element Scaled(float scale) const;

    // For a row, column, stack or grid.

    Element Padding(float all) const { return Padding(all, all); }
    Element Padding(float horizontal, float vertical) const
    {
        return Padding(horizontal, vertical, horizontal, vertical);
    }
    Element Padding(float left, float top, float right, float bottom) const;
    Element Gap(float gap) const;
    /// Where a container's children, or a label's lines, gather; in the middle unless told.
    Element Align(Engine::Vector2 anchor) const;

    // Looks.

    /// For an object that is neither a label nor an icon. Replaces an earlier background.
    Element Background(const Theme::SurfaceStyle& style) const;
    /// Of its graphic.
    Element Colored(Engine::Color color) const;
    /// Of everything in it, through a CanvasGroup.
    Element Opacity(float alpha) const;

    // For its label.

    /// Keeps the key's text in the current language; an empty key does nothing. Not for a label that code writes.
    Element Localized(std::string_view key) const;
    /// A text that needs no translation.
    Element Saying(std::string text) const;
    Element FontSize(float size) const;
    Element TextColor(Engine::Color color) const;
    /// White, with an outline.
    Element Outlined(Engine::Color outline = Theme::Navy) const;
    Element Wrapped() const;
    /// For whatever a player has typed: tags are shown as they stand.
    Element Verbatim() const;

    // Endless motions, while it is active.

    /// Clockwise.
    Element Spinning(float secondsPerTurn) const;
    Element Pulsing(float scale = 1.08f, float seconds = 1) const;
    /// Pin it first.
    Element Bobbing(float height = 14, float seconds = 1.2f) const;

private:
    struct Link;

    template <class T>
    static T& Find(Engine::SceneObject& object)
    {
        if constexpr (std::same_as<T, Engine::SceneObject>)
            return object;
        else if (T* found = object.GetComponentInChildren<T>(Engine::Inactive::Include))
            return *found;
        else
            ThrowLacks(object, typeid(T));
    }
    [[noreturn]] static void ThrowLacks(const Engine::SceneObject& object, const std::type_info& component);

    std::shared_ptr<const Link> _last;
};

} // namespace Zavrinto::Content
