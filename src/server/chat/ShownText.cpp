#include "server/chat/ShownText.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zavrinto::Server {

namespace {

std::string_view WithoutBlankEnds(std::string_view text)
{
    constexpr std::string_view Blank = " \t\r\n";
    const auto first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

bool IsSeparatorOrControl(UChar32 character)
{
    const auto type = static_cast<UCharCategory>(u_charType(character));
    return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

void Check(UErrorCode status)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("A text could not be converted: ") + u_errorName(status));
}

/// Nothing for invalid UTF-8.
std::optional<std::u16string> Utf16(std::string_view text)
{
    std::u16string converted(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(converted.data(), int32_t(converted.size()), &length, text.data(), int32_t(text.size()), &status);
    if (status == U_INVALID_CHAR_FOUND)
        return std::nullopt;
    Check(status);
    converted.resize(std::size_t(length));
    return converted;
}

std::string Utf8(const std::u16string& text)
{
    std::string converted(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(converted.data(), int32_t(converted.size()), &length, text.data(), int32_t(text.size()), &status);
    Check(status);
    converted.resize(std::size_t(length));
    return converted;
}

std::u16string Normalized(const UNormalizer2* normalizer, const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unorm2_normalize(normalizer, text.data(), int32_t(text.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR)
        Check(status);
    std::u16string normalized(std::size_t(length), u'\0');
    status = U_ZERO_ERROR;
    unorm2_normalize(normalizer, text.data(), int32_t(text.size()), normalized.data(), length, &status);
    Check(status);
    return normalized;
}

struct CloseChecker {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

using SpoofChecker = std::unique_ptr<USpoofChecker, CloseChecker>;

SpoofChecker OpenChecker()
{
    UErrorCode status = U_ZERO_ERROR;
    SpoofChecker checker(uspoof_open(&status));
    Check(status);
    return checker;
}

std::u16string Skeleton(const USpoofChecker& checker, const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uspoof_getSkeleton(&checker, 0, text.data(), int32_t(text.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR)
        Check(status);
    std::u16string skeleton(std::size_t(length), u'\0');
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(&checker, 0, text.data(), int32_t(text.size()), skeleton.data(), length, &status);
    Check(status);
    return skeleton;
}

/// Nothing for invalid UTF-8.
std::optional<std::vector<UChar32>> CodePoints(std::string_view text)
{
    std::vector<UChar32> characters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = int32_t(text.size());
    for (int32_t at = 0; at < size;) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, size, character);
        if (character < 0)
            return std::nullopt;
        characters.push_back(character);
    }
    return characters;
}

constexpr UChar32 ZeroWidthJoiner = 0x200D;
constexpr UChar32 ZeroWidthNonJoiner = 0x200C;
constexpr UChar32 EmojiPresentation = 0xFE0F;
constexpr UChar32 TextPresentation = 0xFE0E;
constexpr UChar32 FirstSelector = 0xFE00;
constexpr UChar32 FirstIdeographicSelector = 0xE0100;
constexpr UChar32 LastIdeographicSelector = 0xE01EF;
constexpr UChar32 MongolianVowelSeparator = 0x180E;
constexpr UChar32 MongolianA = 0x1820;
constexpr UChar32 MongolianE = 0x1821;
constexpr UChar32 BlackFlag = 0x1F3F4;
constexpr UChar32 CancelTag = 0xE007F;
/// Real text stacks a few marks on a letter; dozens of them only spill over the lines around it.
constexpr int MostMarksInARow = 8;

bool IsMark(UChar32 character)
{
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

bool IsVirama(UChar32 character)
{
    return u_getCombiningClass(character) == 9;
}

bool IsPictograph(UChar32 character)
{
    return u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsTag(UChar32 character)
{
    return character >= 0xE0020 && character <= CancelTag;
}

bool IsIgnorable(UChar32 character)
{
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsMongolianLetter(UChar32 character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status) == USCRIPT_MONGOLIAN && (U_GET_GC_MASK(character) & U_GC_L_MASK) != 0;
}

int JoiningTypeOf(UChar32 character)
{
    return u_getIntPropertyValue(character, UCHAR_JOINING_TYPE);
}

/// A joiner or non-joiner that changes how its neighbours are drawn: either of them beside a virama; the joiner between
/// two emoji that it draws as one, or beside a letter that it gives a joined form where the other side would not join
/// anyway; the non-joiner between two letters that would otherwise join. Anywhere else it shows nothing.
bool JoinsVisibly(const std::vector<UChar32>& text, std::size_t at)
{
    const UChar32 before = at > 0 ? text[at - 1] : 0;
    const UChar32 after = at + 1 < text.size() ? text[at + 1] : 0;
    if (IsVirama(before) || IsVirama(after))
        return true;
    std::size_t back = at;
    if (text[at] == ZeroWidthJoiner) {
        while (back > 0 &&
               (text[back - 1] == EmojiPresentation || u_hasBinaryProperty(text[back - 1], UCHAR_EMOJI_MODIFIER)))
            --back;
        if (back > 0 && IsPictograph(text[back - 1]) && IsPictograph(after))
            return true;
        back = at;
    }
    while (back > 0 && JoiningTypeOf(text[back - 1]) == U_JT_TRANSPARENT)
        --back;
    std::size_t ahead = at + 1;
    while (ahead < text.size() && JoiningTypeOf(text[ahead]) == U_JT_TRANSPARENT)
        ++ahead;
    const int left = back > 0 ? JoiningTypeOf(text[back - 1]) : U_JT_NON_JOINING;
    const int right = ahead < text.size() ? JoiningTypeOf(text[ahead]) : U_JT_NON_JOINING;
    const bool joinsOnward = left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING;
    const bool joinsBack = right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING;
    return text[at] == ZeroWidthNonJoiner ? joinsOnward && joinsBack : joinsOnward != joinsBack;
}

/// How many compatibility ideographs stand for a variant of a unified ideograph. Each of them has a standardized
/// variation sequence, the unified ideograph with the first, second or third selector, which keeps the variant where
/// composing the text would lose it.
int CompatibilityVariantsOf(UChar32 ideograph)
{
    static const std::unordered_map<UChar32, int> variants = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* composed = unorm2_getNFCInstance(&status);
        Check(status);
        std::unordered_map<UChar32, int> counted;
        for (const auto& [first, last] : {std::pair<UChar32, UChar32>(0xF900, 0xFAFF), {0x2F800, 0x2FA1F}}) {
            for (UChar32 character = first; character <= last; ++character) {
                std::array<UChar, 4> mapping{};
                status = U_ZERO_ERROR;
                const int32_t length =
                    unorm2_getRawDecomposition(composed, character, mapping.data(), int32_t(mapping.size()), &status);
                if (U_FAILURE(status) || length <= 0)
                    continue;
                int32_t at = 0;
                UChar32 unified = 0;
                U16_NEXT(mapping.data(), at, length, unified);
                if (at == length)
                    ++counted[unified];
            }
        }
        return counted;
    }();
    const auto found = variants.find(ideograph);
    return found == variants.end() ? 0 : found->second;
}

/// Whether `selector` right after `base` picks a variant that `base` has: the emoji or text style of an emoji, a
/// standardized variant of an ideograph, an ideographic variant of any unified ideograph (those are registered apart
/// from Unicode, and their list grows), or a Mongolian letter's free variant. After anything else a selector draws
/// nothing and changes nothing.
bool SelectsVariant(UChar32 base, UChar32 selector)
{
    if (selector == EmojiPresentation || selector == TextPresentation)
        return u_hasBinaryProperty(base, UCHAR_EMOJI);
    if (selector >= FirstSelector && selector < TextPresentation)
        return selector - FirstSelector < CompatibilityVariantsOf(base);
    if (selector >= FirstIdeographicSelector && selector <= LastIdeographicSelector)
        return u_hasBinaryProperty(base, UCHAR_UNIFIED_IDEOGRAPH);
    return IsMongolianLetter(base);
}

/// Whether a character that draws nothing of its own changes how its neighbours are drawn: a joiner that joins, a
/// selector of a variant, or the Mongolian vowel separator before a final a or e.
bool ShapesItsNeighbours(const std::vector<UChar32>& text, std::size_t at)
{
    const UChar32 character = text[at];
    if (character == ZeroWidthJoiner || character == ZeroWidthNonJoiner)
        return JoinsVisibly(text, at);
    if (u_hasBinaryProperty(character, UCHAR_VARIATION_SELECTOR))
        return at > 0 && SelectsVariant(text[at - 1], character);
    if (character == MongolianVowelSeparator)
        return at > 0 && at + 1 < text.size() && IsMongolianLetter(text[at - 1]) &&
               (text[at + 1] == MongolianA || text[at + 1] == MongolianE);
    return false;
}

/// The end of the subdivision flag whose black flag stands at `at`, or nothing when its tags do not make one that is
/// drawn: any other tags draw as nothing behind a plain black flag.
std::optional<std::size_t> FlagEnd(const std::vector<UChar32>& text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && IsTag(text[end]) && text[end] != CancelTag)
        ++end;
    if (end == text.size() || text[end] != CancelTag)
        return std::nullopt;
    ++end;
    // The black flag and its tags all lie beyond the basic plane.
    std::u16string flag;
    for (std::size_t character = at; character < end; ++character) {
        flag += char16_t(U16_LEAD(text[character]));
        flag += char16_t(U16_TRAIL(text[character]));
    }
    if (!u_stringHasBinaryProperty(reinterpret_cast<const UChar*>(flag.data()), int32_t(flag.size()),
                                   UCHAR_RGI_EMOJI_TAG_SEQUENCE))
        return std::nullopt;
    return end;
}

/// Letters and symbols that draw as nothing and are not counted as ignorable (the Hangul fillers are): a name of them
/// looks blank. A chat line may hold braille's blank, the space between braille words.
bool IsBlank(UChar32 character)
{
    return character == 0x2800 || character == 0x1D159;
}

/// Characters that show nothing where they stand, and so can only hide text or make two texts look alike: whatever
/// Unicode lets a renderer ignore (zero-width spaces, word joiners, byte-order marks, soft hyphens, invisible
/// operators, fillers, ...) unless it shapes its neighbours, tags outside a flag, and piles of marks.
std::optional<ShownText::NameFault> HiddenIn(const std::vector<UChar32>& text)
{
    int marksInARow = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const UChar32 character = text[at];
        marksInARow = IsMark(character) ? marksInARow + 1 : 0;
        if (marksInARow > MostMarksInARow)
            return ShownText::NameFault::Marks;
        if (IsTag(character)) {
            const auto end = at > 0 && text[at - 1] == BlackFlag ? FlagEnd(text, at - 1) : std::nullopt;
            if (!end)
                return ShownText::NameFault::Hidden;
            at = *end - 1;
        } else if (IsIgnorable(character) && !ShapesItsNeighbours(text, at)) {
            return ShownText::NameFault::Hidden;
        }
    }
    return std::nullopt;
}

bool HidesText(const std::vector<UChar32>& text)
{
    return HiddenIn(text).has_value();
}

/// Why `character` may not stand in a name, if it may not.
std::optional<ShownText::NameFault> FaultOf(UChar32 character)
{
    switch (u_charType(character)) {
    case U_CONTROL_CHAR: return ShownText::NameFault::Control;
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return ShownText::NameFault::Separator;
    case U_FORMAT_CHAR: return ShownText::NameFault::Format;
    default: break;
    }
    if (IsBlank(character))
        return ShownText::NameFault::Blank;
    return std::nullopt;
}

} // namespace

bool ShownText::IsPlain(std::string_view text, bool lineBreaks)
{
    const auto characters = CodePoints(text);
    if (!characters)
        return false;
    for (const UChar32 character : *characters) {
        if (lineBreaks && character == '\n')
            continue;
        if (IsSeparatorOrControl(character) || u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL))
            return false;
    }
    return !HidesText(*characters);
}

std::variant<std::string, ShownText::NameFault> ShownText::SettleName(std::string_view name)
{
    const auto text = Utf16(WithoutBlankEnds(name));
    if (!text)
        return NameFault::Malformed;

    std::u16string settled;
    bool spaceBefore = false;
    for (int32_t at = 0; at < int32_t(text->size());) {
        UChar32 character = 0;
        U16_NEXT(text->data(), at, int32_t(text->size()), character);
        if (u_charType(character) == U_SPACE_SEPARATOR) {
            spaceBefore = !settled.empty();
            continue;
        }
        if (const auto fault = FaultOf(character))
            return *fault;
        if (std::exchange(spaceBefore, false))
            settled += u' ';
        UBool failed = false;
        int32_t end = int32_t(settled.size());
        settled.resize(settled.size() + U16_MAX_LENGTH);
        U16_APPEND(settled.data(), end, int32_t(settled.size()), character, failed);
        settled.resize(std::size_t(end));
    }

    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* composed = unorm2_getNFCInstance(&status);
    Check(status);
    std::string stored = Utf8(Normalized(composed, settled));
    if (const auto fault = HiddenIn(CodePoints(stored).value()))
        return *fault;
    return stored;
}

std::optional<std::string> ShownText::SettledName(std::string_view name)
{
    auto settled = SettleName(name);
    if (auto* stored = std::get_if<std::string>(&settled))
        return std::move(*stored);
    return std::nullopt;
}

std::size_t ShownText::CharactersOf(std::string_view settledName)
{
    return std::size_t(std::ranges::count_if(
        settledName, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

ShownText::NameKeys ShownText::KeysOf(std::string_view settledName)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* folded = unorm2_getNFKCCasefoldInstance(&status);
    Check(status);
    const auto text = Utf16(settledName);
    if (!text)
        throw std::invalid_argument("A name to compare is not valid UTF-8.");
    const SpoofChecker checker = OpenChecker();
    return {.Folded = Utf8(Skeleton(*checker, Normalized(folded, *text))),
            .Shaped = Utf8(Skeleton(*checker, Normalized(folded, Skeleton(*checker, *text))))};
}

} // namespace Zavrinto::Server
