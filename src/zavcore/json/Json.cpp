/*
 * Wraps the JSON library so that bad input gives one kind of exception and absent members read as
 * null.
 */
#include "zavcore/json/Json.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Core::Json {
namespace {

/// Copying and writing a node recurse, so a hostile document could otherwise overflow the stack.
constexpr int MaxDepth = 64;

} // namespace

Node Parse(std::string_view text)
{
    const auto limitDepth = [](int depth, Node::parse_event_t, Node&) {
        if (depth > MaxDepth)
            throw std::invalid_argument("The JSON text is nested too deeply.");
        return true;
    };
    // With false, a syntax error yields a discarded document instead of the library's own
    // exception, whose message could quote the text.
    Node document = Node::parse(text, limitDepth, false);
    if (document.is_discarded())
        throw std::invalid_argument("The text is not valid JSON.");
    return document;
}

std::string ToText(const Node& node)
{
    constexpr int NoIndent = -1;
    // Without the replace handler, dump would throw on bytes that are not UTF-8.
    return node.dump(NoIndent, ' ', false, Node::error_handler_t::replace);
}

const Node& Member(const Node& record, std::string_view name)
{
    // Static, because the function returns a reference that must outlive the call.
    static const Node null;
    const auto found = record.find(std::string(name));
    return found == record.end() ? null : *found;
}

std::string ValueText(const Node& node)
{
    if (node.is_null())
        return {};
    // A string loses its quotes here, so the number 42 and the string "42" both give 42.
    return node.is_string() ? node.get<std::string>() : ToText(node);
}

} // namespace Zavrinto::Core::Json
