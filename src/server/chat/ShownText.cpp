#include "server/chat/ShownText.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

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

} // namespace

bool ShownText::IsPlain(std::string_view text, bool lineBreaks)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = int32_t(text.size());
    for (int32_t at = 0; at < size;) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, size, character);
        if (character < 0)
            return false;
        if (lineBreaks && character == '\n')
            continue;
        if (IsSeparatorOrControl(character) || u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL))
            return false;
    }
    return true;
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
    return Utf8(Normalized(composed, settled));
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
