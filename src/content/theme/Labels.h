#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

// Give a key for a fixed text, and none for a label that a presenter writes.

/// One bold line, which shrinks to fit and is then cut short.
Element Label(std::string_view key = {});
/// A smaller, paler and a larger Label.
Element Caption(std::string_view key = {});
Element Heading(std::string_view key = {});
/// A white Label for over the world or a colour.
Element OutlinedLabel(std::string_view key = {});
/// Running text, as wide as it may be and as high as it then needs.
Element Paragraph(std::string_view key = {});

/// A heading on a banner.
Element Ribbon(std::string_view key = {}, Engine::Color color = Theme::Orange);
/// A Ribbon across a dialog's upper edge: the first element of its column. All of it takes taps.
Element Title(std::string_view key = {}, Engine::Color color = Theme::Orange);
/// A small count or word on the upper right corner of its parent.
Element Badge(std::string_view key = {}, Engine::Color color = Theme::Red);

} // namespace Zavrinto::Content
