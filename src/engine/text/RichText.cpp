/*
 * Parses label markup in one pass from bytes into characters that each carry their own style. At
 * every position the parser first tries to read a tag, which changes the current state or emits a
 * character; otherwise it emits the next code point as text. Open colours and sizes are stacks
 * whose top applies, while bold is a depth count. Sprite names are views into the source, which
 * must therefore outlive the result.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace Engine::RichText {

namespace {

// Bounds the search for ">", so a text full of lone "<" is not scanned to its end for each of
// them.
constexpr std::size_t LongestTag = 128;
constexpr float LargestScale = 8;

std::string_view Unquoted(std::string_view value)
{
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    Parser(std::string_view source, const TextStyle& style) : _source(source), _style(style) {}

    std::vector<Character> Run()
    {
        _characters.reserve(_source.size());
        while (_position < _source.size()) {
            // Remembered before the tag is read, so a line break or sprite made by a tag points at
            // its "<".
            _start = _position;
            // A refused tag leaves the position on its "<", which is then emitted like any other
            // character.
            if (!_style.RichText || !ReadTag())
                Emit(Utf8::Next(_source, _position));
        }
        return std::move(_characters);
    }

private:
    bool ReadTag()
    {
        if (_source[_position] != '<')
            return false;
        const std::string_view rest = _source.substr(_position + 1, LongestTag);
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos)
            return false;

        const std::string_view tag = rest.substr(0, end);
        const std::size_t equals = tag.find('=');
        const std::string name = Strings::ToLower(tag.substr(0, equals));
        const bool known = equals == std::string_view::npos ? ApplyPlain(name)
                                                            : ApplyWithValue(name, Unquoted(tag.substr(equals + 1)));
        // `end` is counted from after the "<", so 2 more covers both brackets: for "<b>" it is 1,
        // and the position moves by 3.
        if (known)
            _position += end + 2;
        return known;
    }

    bool ApplyPlain(std::string_view name)
    {
        // Inside noparse only the closing tag is recognised; the others are refused and so appear
        // as text.
        if (_literal) {
            _literal = name != "/noparse";
            return !_literal;
        }
        if (name == "noparse")
            _literal = true;
        else if (name == "br")
            Emit('\n');
        else if (name == "b")
            ++_boldDepth;
        else if (name == "/b")
            _boldDepth = std::max(_boldDepth - 1, 0);
        else if (name == "/color")
            Close(_colors);
        else if (name == "/size")
            Close(_scales);
        else
            return false;
        return true;
    }

    bool ApplyWithValue(std::string_view name, std::string_view value)
    {
        if (_literal)
            return false;
        if (name == "color")
            return Open(_colors, Color::Parse(value));
        if (name == "size")
            return Open(_scales, ParseScale(value));
        // The name is everything before the "=", so it contains the space.
        if (name != "sprite name")
            return false;
        Emit(SpriteCharacter).SpriteName = value;
        return true;
    }

    std::optional<float> ParseScale(std::string_view value) const
    {
        const bool percent = value.ends_with('%');
        const auto number = Strings::ParseNumber<float>(value.substr(0, value.size() - (percent ? 1 : 0)));
        // Written as a negation so that NaN is refused as well.
        if (!number || !(*number > 0))
            return std::nullopt;
        // "80%" gives 0.8, and "48" in a label of size 24 gives 2. Nested sizes do not multiply,
        // since only the top of the stack is used.
        return std::min(*number / (percent ? 100 : _style.FontSize), LargestScale);
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value)
    {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is still consumed, but changes nothing.
    template <class T>
    static void Close(std::vector<T>& stack)
    {
        if (!stack.empty())
            stack.pop_back();
    }

    Character& Emit(char32_t code)
    {
        return _characters.emplace_back(Character{
            .Code = code,
            .ByteIndex = _start,
            .Color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
            .Scale = _scales.empty() ? 1 : _scales.back(),
            .Weight = _boldDepth > 0 ? FontWeight::Bold : _style.Weight,
        });
    }

    std::string_view _source;
    const TextStyle& _style;
    std::vector<Character> _characters;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    std::size_t _position = 0;
    std::size_t _start = 0;
    int _boldDepth = 0;
    bool _literal = false;
};

} // namespace

std::vector<Character> Parse(std::string_view source, const TextStyle& style)
{
    return Parser(source, style).Run();
}

std::string Escape(std::string_view text)
{
    // In "<noparse><</noparse>" the middle "<" is first tried as a tag named "</noparse", which is
    // refused, so it is emitted; the real closing tag follows. This needs a style with RichText
    // on, or the tags themselves are shown.
    return Strings::ReplaceAll(text, "<", "<noparse><</noparse>");
}

} // namespace Engine::RichText
