#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// What one player writes and others read: chat lines, notices, descriptions and names. Each check refuses what could
/// make a text look like more than it is, or like someone else's.
namespace Zavrinto::Server::ShownText {

/// Valid UTF-8 without control characters, line or paragraph separators or bidirectional controls, and without what
/// shows nothing where it stands: any character that Unicode lets a renderer ignore (zero-width spaces, word joiners,
/// byte-order marks, soft hyphens, fillers, ...) unless it shapes its neighbours, tags other than those of a
/// subdivision flag that is drawn, and more than a few combining marks in a row. What shapes its neighbours stays: a
/// joiner or non-joiner beside a virama, the joiner between two emoji that it draws as one or beside one letter that it
/// makes join, the non-joiner between two letters that would otherwise join, a variation selector right after a
/// character that has that variant (an emoji, an ideograph, a Mongolian letter), and the Mongolian vowel separator
/// before a final vowel. `lineBreaks` lets "\n" through, for texts that are shown as paragraphs.
bool IsPlain(std::string_view text, bool lineBreaks = false);

/// What keeps a text from being a name.
enum class NameFault {
    /// Not valid UTF-8.
    Malformed,
    Control,
    /// A line or paragraph separator.
    Separator,
    /// A format character: invisible ones and bidirectional controls among them.
    Format,
    /// A letter that draws as nothing.
    Blank,
    /// Anything else that a plain text refuses as showing nothing where it stands.
    Hidden,
    /// More combining marks in a row than a letter takes.
    Marks,
};

/// A name as it is stored: without blanks at either end, each run of spaces inside as one space, in composed form.
/// Otherwise what keeps it from being one.
std::variant<std::string, NameFault> SettleName(std::string_view name);

/// The name of SettleName, or nothing when it cannot be one.
std::optional<std::string> SettledName(std::string_view name);

/// The characters of a settled name, as a player counts them: its code points, composed. Each takes 1 to 4 bytes.
std::size_t CharactersOf(std::string_view settledName);

/// What two names that a player could take for each other have in common: whatever their case, width or compatibility
/// form, and letters of another script that look alike. Two names look alike when a key of one is a key of the other.
struct NameKeys {
    /// Case, width and forms folded first, and then look-alike letters mapped.
    std::string Folded;
    /// Look-alike letters mapped before the folding as well, so that a capital passed off as another small letter
    /// (a capital "I" as a small "l") meets it. Folding first alone would read that "I" as an "i".
    std::string Shaped;
};

NameKeys KeysOf(std::string_view settledName);

} // namespace Zavrinto::Server::ShownText
