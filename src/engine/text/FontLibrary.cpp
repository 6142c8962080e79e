/*
 * Chooses a font for a character by trying a fixed list of families in order, and keeps what it
 * has opened. Each request goes through one cache keyed by the relative path, which opens a file
 * the first time it is asked for.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts";

struct Family {
    std::string_view Medium;
    // A family with a single file uses it for both weights. The path is then the same too, so both
    // share one cache entry.
    std::string_view Bold = Medium;

    std::string_view FileFor(FontWeight weight) const { return weight == FontWeight::Bold ? Bold : Medium; }
};

constexpr Family Quicksand{"truetype/quicksand/Quicksand-Medium.ttf", "truetype/quicksand/Quicksand-Bold.ttf"};
constexpr Family NotoSans{"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf"};
constexpr Family ColorEmoji{"truetype/noto/NotoColorEmoji.ttf"};

/// In order of preference. The last is large, and used only where the system happens to have it.
constexpr std::array Families{
    Quicksand,
    NotoSans,
    ColorEmoji,
    Family{"truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf"},
    Family{"truetype/noto/NotoSansHebrew-Regular.ttf", "truetype/noto/NotoSansHebrew-Bold.ttf"},
    Family{"truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Bold.ttf"},
    Family{"truetype/noto/NotoSansDevanagari-Regular.ttf", "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    Family{"truetype/noto/NotoSansSymbols-Regular.ttf", "truetype/noto/NotoSansSymbols-Bold.ttf"},
    Family{"truetype/noto/NotoSansSymbols2-Regular.ttf"},
    Family{"truetype/noto/NotoSansMath-Regular.ttf"},
    Family{"opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
};

} // namespace

Font* FontLibrary::FontFor(char32_t character, FontWeight weight)
{
    // Files are opened only as far down the list as the search gets, so a character that no family
    // has opens them all.
    for (const Family& family : Families) {
        Font* font = Get(family.FileFor(weight));
        if (font && font->Has(character))
            return font;
    }
    // No font has the character, so this one draws its replacement glyph. The flag limits the
    // error to one log entry, however many characters ask.
    Font* fallback = Get(NotoSans.FileFor(weight));
    if (!fallback && !std::exchange(_reportedMissing, true))
        Log::Error("Text cannot be shown: install the packages fonts-quicksand and fonts-noto-core.");
    return fallback;
}

Font* FontLibrary::Emoji()
{
    return Get(ColorEmoji.Medium);
}

Font* FontLibrary::Get(std::string_view file)
{
    // The entry is made before the file is opened, so a missing font stays as null and is not
    // looked for on disk again. The keys are views of the string literals above, which outlive the
    // map.
    const auto [entry, isNew] = _fonts.try_emplace(file);
    if (isNew)
        entry->second = Font::Open(std::filesystem::path(FontFolder) / file);
    return entry->second.get();
}

} // namespace Engine
