#pragma once

#include "content/theme/Theme.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Content {

/// Places in a parent, for Piece::Pin.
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
/// new piece with one more step, and the steps run in that order when the piece is built inside a template.
class Piece {
public:
    using Step = std::function<void(Engine::SceneObject&)>;

    /// An empty rectangle.
    explicit Piece(std::string name);

    /// As the last child of `parent`.
    Engine::SceneObject& Build(Engine::SceneObject& parent) const;
    /// On an object that exists; with BuildOn that keeps its name.
    void ApplyTo(Engine::SceneObject& object) const;
    void BuildOn(Engine::SceneObject& object) const;

    // Wiring. "Its T" is the object itself, its component T, or else the first T below it; without one it throws.

    /// Stores its T in a field, which must still exist when the piece is built.
    template <class T>
    Piece Into(Engine::Handle<T>& field) const
    {
        return Do([&field](Engine::SceneObject& object) { field = &Find<T>(object); });
    }
    template <class T>
    Piece Into(std::vector<Engine::Handle<T>>& list) const
    {
        return Do([&list](Engine::SceneObject& object) { list.emplace_back(&Find<T>(object)); });
    }
    /// Adds a component, unless the object has one.
    template <class T>
    Piece With() const
    {
        return Do([](Engine::SceneObject& object) { object.GetOrAddComponent<T>(); });
    }
    template <class T, class Configure>
    Piece With(Configure configure) const
    {
        return Do([configure](Engine::SceneObject& object) { configure(object.GetOrAddComponent<T>()); });
    }
    /// Configures its T.
    template <class T, class Configure>
    Piece Edit(Configure configure) const
    {
        return Do([configure](Engine::SceneObject& object) { configure(Find<T>(object)); });
    }
    Piece Do(Step step) const;

    /// More children.
    template <std::same_as<Piece>... Children>
    Piece Add(const Children&... children) const
    {
        return AddAll({children...});
    }
    Piece AddAll(std::vector<Piece> children) const;
    /// A child for each index from 0.
    Piece AddEach(int count, const std::function<Piece(int)>& child) const;

    Piece Named(std::string name) const;
    Piece Hidden() const;
    /// Pointers pass through it and its children.
    Piece PassThrough() const;
    /// Is hit on its whole rectangle and `margin` beyond, even where it draws nothing.
    Piece Touchable(float margin = 0) const;
    /// Cuts its children to its rectangle.
    Piece Clipped() const;

    // Room in a row, column or stack. Without these it gets what its content needs.

    Piece Size(float width, float height) const { return Width(width).Height(height); }
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const;
    Piece Height(float height) const;
    Piece MinWidth(float width) const;
    Piece MinHeight(float height) const;
    Piece MaxWidth(float width) const;
    Piece MaxHeight(float height) const;
    /// Takes a share of the spare width, or height, and so do the containers around it that have no fixed one.
    Piece Grow(float share = 1) const;
    Piece GrowHeight(float share = 1) const;
    /// Is as wide as its siblings that say the same, whatever they hold.
    Piece EqualWidth() const;

    // Out of the parent's layout. Only such a piece may be moved by code or by a clip.

    /// Inside that corner, edge or middle of the parent, moved by `offset` (y is up).
    Piece Pin(Engine::Vector2 anchor, Engine::Vector2 offset = {0, 0}) const;
    /// With its own middle on that place, as a badge is.
    Piece Straddle(Engine::Vector2 anchor, Engine::Vector2 offset = {0, 0}) const;
    /// Along the parent's whole top or bottom edge.
    Piece DockTop(float inset = 0) const;
    Piece DockBottom(float inset = 0) const;
    /// Covers the parent but for a margin.
    Piece Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    Piece Fill(float left, float top, float right, float bottom) const;
    Piece Pivot(Engine::Vector2 pivot) const;
    /// Counter-clockwise.
    Piece Rotated(float degrees) const;
    Piece Scaled(float scale) const;

    // For a row, column, stack or grid.

    Piece Padding(float all) const { return Padding(all, all); }
    Piece Padding(float horizontal, float vertical) const
    {
        return Padding(horizontal, vertical, horizontal, vertical);
    }
    Piece Padding(float left, float top, float right, float bottom) const;
    Piece Gap(float gap) const;
    /// Where a container's children, or a label's lines, gather; in the middle unless told.
    Piece Align(Engine::Vector2 anchor) const;

    // Looks.

    /// For an object that is neither a label nor an icon. Replaces an earlier background.
    Piece Background(const Theme::SurfaceStyle& style) const;
    /// Of its graphic.
    Piece Colored(Engine::Color color) const;
    /// Of everything in it, through a CanvasGroup.
    Piece Opacity(float alpha) const;

    // For its label.

    /// Keeps the key's text in the current language; an empty key does nothing. Not for a label that code writes.
    Piece Localized(std::string_view key) const;
    /// A text that needs no translation.
    Piece Saying(std::string text) const;
    Piece FontSize(float size) const;
    Piece TextColor(Engine::Color color) const;
    /// White, with an outline.
    Piece Outlined(Engine::Color outline = Theme::Navy) const;
    Piece Wrapped() const;
    /// For whatever a player has typed: tags are shown as they stand.
    Piece Verbatim() const;

    // Endless motions, while it is active.

    /// Clockwise.
    Piece Spinning(float secondsPerTurn) const;
    Piece Pulsing(float scale = 1.08f, float seconds = 1) const;
    /// Pin it first.
    Piece Bobbing(float height = 14, float seconds = 1.2f) const;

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
