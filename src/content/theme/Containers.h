#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

// Each takes its children as arguments: `Column(Title(key), Row(Icon(), Label()))`.

/// No layout: for children that are pinned, or placed by code.
Element Node(const std::same_as<Element> auto&... children)
{
    return Element("Node").Add(children...);
}

Element EmptyColumn();
Element EmptyRow();
Element EmptyStack();
Element EmptyBubble();

Element Column(const std::same_as<Element> auto&... children)
{
    return EmptyColumn().Add(children...);
}

Element Row(const std::same_as<Element> auto&... children)
{
    return EmptyRow().Add(children...);
}

/// One over another, the last in front.
Element Stack(const std::same_as<Element> auto&... children)
{
    return EmptyStack().Add(children...);
}

/// A raised white column that takes the width it can get.
Element Card(const std::same_as<Element> auto&... children)
{
    return Column(children...)
        .Named("Card")
        .Background(Theme::Card)
        .Padding(24, 22, 24, 30)
        .Gap(Theme::SmallGap)
        .Grow();
}

/// The same as a row: an entry of a list.
Element ListRow(const std::same_as<Element> auto&... children)
{
    return Row(children...)
        .Named("Entry")
        .Background(Theme::Card)
        .Padding(28, 18, 24, 26)
        .MinHeight(Theme::TouchSize)
        .Grow();
}

/// A sunken column that sets a group of things apart on a panel.
Element Well(const std::same_as<Element> auto&... children)
{
    return Column(children...).Named("Well").Background(Theme::Well).Padding(Theme::Gap).Gap(Theme::SmallGap).Grow();
}

/// A dark, round-ended row: an icon and an amount.
Element Pill(const std::same_as<Element> auto&... children)
{
    return Row(children...).Named("Pill").Background(Theme::DarkPill).Padding(24, 8).Gap(Theme::SmallGap);
}

/// A cream column over the world, whose child "Tail" points down.
Element Bubble(const std::same_as<Element> auto&... children)
{
    return EmptyBubble().Add(children...);
}

/// Equal cells, row by row. Fill it with Add, AddEach or from a pool.
Element Grid(int columns, Engine::Vector2 cellSize);

/// Scrolls a Column or Grid, or sideways a Row, which is its child "Content" unless that has been named.
/// It takes the room that is left; in a dialog, give it a Height.
Element ScrollList(const Element& content);
Element ScrollRow(const Element& content);

/// Takes the spare room of its row or column.
Element Spacer();
/// Fixed room, besides the gaps around it.
Element Space(float size);
Element Divider();

} // namespace Zavrinto::Content
