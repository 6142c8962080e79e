#include "server/chat/ShownText.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>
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

constexpr UChar32 ZeroWidthSpace = 0x200B;
constexpr UChar32 WordJoiner = 0x2060;
constexpr UChar32 ByteOrderMark = 0xFEFF;
constexpr UChar32 ZeroWidthJoiner = 0x200D;
constexpr UChar32 ZeroWidthNonJoiner = 0x200C;
constexpr UChar32 EmojiPresentation = 0xFE0F;
constexpr UChar32 BlackFlag = 0x1F3F4;
constexpr UChar32 CancelTag = 0xE007F;
/// Real text stacks a few marks on a letter; dozens of them only spill over the lines around it.
constexpr int MostMarksInARow = 8;
/// A region and a subdivision of it, such as "gbsct".
constexpr std::size_t LongestFlagTag = 7;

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

int JoiningTypeOf(UChar32 character)
{
    return u_getIntPropertyValue(character, UCHAR_JOINING_TYPE);
}

/// A joiner or non-joiner that changes how its neighbours are drawn: beside a virama, between two emoji that it makes
/// one, or between two letters that would otherwise join. Anywhere else it shows nothing.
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
        return back > 0 && IsPictograph(text[back - 1]) && IsPictograph(after);
    }
    while (back > 0 && JoiningTypeOf(text[back - 1]) == U_JT_TRANSPARENT)
        --back;
    std::size_t ahead = at + 1;
    while (ahead < text.size() && JoiningTypeOf(text[ahead]) == U_JT_TRANSPARENT)
        ++ahead;
    const int left = back > 0 ? JoiningTypeOf(text[back - 1]) : U_JT_NON_JOINING;
    const int right = ahead < text.size() ? JoiningTypeOf(text[ahead]) : U_JT_NON_JOINING;
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

/// The end of the subdivision flag whose tags start at `at`, or nothing when they are not one.
std::optional<std::size_t> FlagTagEnd(const std::vector<UChar32>& text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && end - at < LongestFlagTag &&
           ((text[end] >= 0xE0030 && text[end] <= 0xE0039) || (text[end] >= 0xE0061 && text[end] <= 0xE007A)))
        ++end;
    if (end == at || end == text.size() || text[end] != CancelTag)
        return std::nullopt;
    return end + 1;
}

/// Characters that show nothing where they stand, and so can only hide text or make two texts look alike: zero-width
/// spaces, word joiners, byte-order marks, joiners that join nothing, tags outside a flag, and piles of marks.
bool HidesText(const std::vector<UChar32>& text)
{
    int marksInARow = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const UChar32 character = text[at];
        marksInARow = IsMark(character) ? marksInARow + 1 : 0;
        if (marksInARow > MostMarksInARow)
            return true;
        if (character == ZeroWidthSpace || character == WordJoiner || character == ByteOrderMark)
            return true;
        if ((character == ZeroWidthJoiner || character == ZeroWidthNonJoiner) && !JoinsVisibly(text, at))
            return true;
        if (IsTag(character)) {
            const auto end = at > 0 && text[at - 1] == BlackFlag ? FlagTagEnd(text, at) : std::nullopt;
            if (!end)
                return true;
            at = *end - 1;
        }
    }
    return false;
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

std::optional<std::string> ShownText::SettledName(std::string_view name)
{
    const auto text = Utf16(WithoutBlankEnds(name));
    if (!text)
        return std::nullopt;

    std::u16string settled;
    bool spaceBefore = false;
    for (int32_t at = 0; at < int32_t(text->size());) {
        UChar32 character = 0;
        U16_NEXT(text->data(), at, int32_t(text->size()), character);
        if (u_charType(character) == U_SPACE_SEPARATOR) {
            spaceBefore = !settled.empty();
            continue;
        }
        if (IsSeparatorOrControl(character) || u_charType(character) == U_FORMAT_CHAR)
            return std::nullopt;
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
    if (HidesText(CodePoints(stored).value()))
        return std::nullopt;
    return stored;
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
