#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

#include <map>

namespace Engine {

/// The installed fonts that labels use, each opened when a character first needs it. A Global.
class FontLibrary {
public:
    /// Quicksand, or else the first fallback that has the character, or else a font that shows it as a box.
    /// Null, after an error in the log, only when the fonts are not installed.
    Font* FontFor(char32_t character, FontWeight weight);
    /// Null when it is not installed.
    Font* Emoji();

private:
    Font* Get(std::string_view file);

    std::map<std::string_view, std::unique_ptr<Font>> _fonts;
    bool _reportedMissing = false;
};

} // namespace Engine
