/*
 * Turns an enumeration value into a Pascal-case name, reading the schema's name letter by letter
 * with the previous character as its only state.
 */
#include "game/network/wire/WireEnum.h"

#include <cctype>

#include <google/protobuf/descriptor.h>

namespace Zavrinto::Game::Wire {
namespace {

// In "BUSINESS", the B follows the initial '_' and stays a capital, and every later letter follows
// a capital and is lowered. In "biz", the later letters follow small ones and stay as they are.
int InPascalCase(unsigned char previous, unsigned char letter)
{
    if (previous == '_' || std::isdigit(previous))
        return std::toupper(letter);
    return std::isupper(previous) ? std::tolower(letter) : letter;
}

} // namespace

std::string MemberName(const google::protobuf::EnumDescriptor& type, int number)
{
    const auto* value = type.FindValueByNumber(number);
    if (!value)
        return std::to_string(number);

    std::string name;
    // Acts as a separator before the name, so that its first letter becomes a capital.
    unsigned char previous = '_';
    for (const unsigned char letter : value->name()) {
        if (letter != '_')
            name += static_cast<char>(InPascalCase(previous, letter));
        // Keeps the letter as the schema spells it, not as converted, or "BUSINESS" would come out
        // as "BuSiNeSs".
        previous = letter;
    }
    return name;
}

} // namespace Zavrinto::Game::Wire
